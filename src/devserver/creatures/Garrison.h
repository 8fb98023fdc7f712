// The monuments' guards: they walk their beats, and shoot at players they see, hear shooting or who hurt them.
#pragma once

#include <vector>

#include "devserver/combat/Population.h"
#include "devserver/creatures/Burst.h"
#include "devserver/items/Drops.h"
#include "shared/defenders/GuardRules.h"
#include "shared/defenders/TurretRules.h"

namespace OstrelKethra::DevServer {

class Battlefield;

class Garrison final : public Population {
public:
    Garrison(Realm& realm, Drops& drops);

    std::optional<Victim> Raycast(HitRay ray, const Viewpoint& view) const override;
    void HurtAround(const std::function<float(Vec3)>& damageAt, Blow blow) override;
    void Hurt(int id, const Blow& blow) override;

    void Tick(Battlefield& field);

private:
    struct Guard {
        int Id = 0;  // Its index, from 1.
        const MonumentLayout* Site = nullptr;
        const GuardPost* Post = nullptr;
        std::vector<int> Beat;  // Every node of one round.
        std::size_t Leg = 0;

        Vec3 Position;
        float Yaw = 0.0f, Pitch = 0.0f;
        float Hp = 0.0f;
        Trail Path;
        GuardState State = GuardState::Patrol;
        int Target = 0;
        double SeenSince = 0.0, LastSeen = 0.0, HurtUntil = 0.0, DiedAt = 0.0;
        Burst Trigger;

        bool Dead() const { return State == GuardState::Dead; }
        Vec3 Eye() const { return Position + Vec3::Up * GameConfig::EyeHeight; }
        Vec3 NodeAt(int index) const { return {Site->Nodes[index].X, Site->Nodes[index].Y, Site->Nodes[index].Z}; }
        // Turns towards `aim` for one tick at a guard's rate; true once it is on it.
        bool TurnTowards(TurretRules::Angles aim);
    };

    bool IsMannequin(const Guard& guard) const { return guard.Site->Place.Kind == MonumentKind::Showcase; }
    void Muster(Guard& guard);
    void Patrol(Guard& guard);
    void LookOut(Guard& guard);
    void Alarm(Guard& guard, const Player& player);
    // A shot within earshot puts every guard who hears it on the shooter.
    void Hear(Vec3 shot, const Player& shooter);
    void Fight(Guard& guard, Battlefield& field);
    bool HasLineTo(const Guard& guard, const Player& player) const;
    void Send();

    Realm& _realm;
    Drops& _drops;
    std::vector<Guard> _guards;
    Subscription _onGunshot;
};

}  // namespace OstrelKethra::DevServer
