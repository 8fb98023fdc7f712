// The world's explosive charges: tumbling through the air, stuck and ticking, and the blast and scorch that they leave.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "effects/charges/LiveCharge.h"
#include "net/client/CombatFeed.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class WeaponFx;

class ChargeView {
public:
    struct StuckCharge {
        Vector3 Point;
        Vector3 Normal;
        bool LedLit = false;
    };

    // The client and the effects must outlive it.
    ChargeView(Node* parent, const GameClient& client, MaterialPtr lit, WeaponFx& fx);
    ChargeView(const ChargeView&) = delete;
    ~ChargeView();

    void Update(float dt);
    // True when the effect is the explosion of a charge shown here, and has been drawn as its blast.
    bool OnFx(FxKind kind, Vector3 at);

    int StuckCount() const { return static_cast<int>(_stuck.size()); }
    int FlyingCount() const { return static_cast<int>(_flying.size()); }
    // The placed charge with the lowest id.
    std::optional<StuckCharge> First() const;

private:
    struct Thrown {
        LiveCharge Charge;
        int Projectile = 0;
        Vec3 Position;
        Vec3 Velocity;
        Vector3 Spin;  // Degrees a second about the world's axes.
        float Gravity = 0.0f;
        float Age = 0.0f;
        bool Ended = false;
    };

    struct Placed {
        LiveCharge Charge;
        ChargeState State;
        Vector3 Normal;

        Vector3 Position() const { return {State.Info.X, State.Info.Y, State.Info.Z}; }
    };

    struct Blast {
        Vector3 Position;
        Vector3 Normal;
        float Scale = 1.0f;
        float Time = 0.0f;  // Of the charge's removal; in the list of scorches, when it is due.
    };

    void OnProjectile(const ProjectileInfo& info);
    void OnEnded(int projectile, Vec3 at);
    void OnAdded(const ChargeInfo& info);
    void OnRemoved(int id, bool exploded);

    void LayDueScorches();
    bool SurfaceRemains(const Blast& blast) const;
    // False once it is to go.
    bool Fly(Thrown& thrown, float dt);

    const GameClient& _client;
    MaterialPtr _lit;
    WeaponFx& _fx;
    Owned<Node> _root;
    std::vector<Thrown> _flying;
    std::map<int, Placed> _stuck;
    std::vector<Blast> _blasts;  // Waiting for the server's explosion effect.
    std::vector<Blast> _scorches;
    Subscriptions _subscriptions;
};

}  // namespace OstrelKethra::Client
