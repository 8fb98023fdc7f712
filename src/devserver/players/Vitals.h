// The players' bodies: health, hunger and thirst, eating and drinking, death and waking again.
#pragma once

#include "devserver/combat/Population.h"
#include "devserver/items/Drops.h"
#include "net/protocol/ToServer.h"

namespace OstrelKethra::DevServer {

class Vitals final : public Population {
public:
    Vitals(Realm& realm, Estate& estate, Drops& drops) : _realm(realm), _estate(estate), _drops(drops) {}

    std::optional<Victim> Raycast(HitRay ray, const Viewpoint& view) const override;
    void HurtAround(const std::function<float(Vec3)>& damageAt, Blow blow) override;
    void Hurt(int id, const Blow& blow) override;

    void Kill(Player& player, std::string text);
    // A new life at the island's spawn, with the starting kit.
    void Wake(Player& player);
    // The same at the given place, or the nearest spot around it with room.
    void WakeNear(Player& player, Vec3 place);
    // Eats, applies, drinks or puts on what is in the hand.
    void Consume(Player& player);
    // False when the player is not looking at water.
    bool DrinkFromWorld(Player& player);

    void Handle(Player& player, const ToServer::Respawn& request);
    void Report(Player& player);
    void Tick();

private:
    const Structure* BagOf(const Player& player) const;
    // The own sleeping bag when it was asked for and is still there, else a beach picked at random.
    Vec3 RespawnPlace(const Player& player, bool atBag);
    void Sip(Player& player, ItemStack& flask);
    void Live(Player& player);

    Realm& _realm;
    Estate& _estate;
    Drops& _drops;
    // Apart from the realm's, so that where the dead wake shifts none of the island's other chances.
    SeededRandom _shoreChoice{_realm.Options.Seed};
};

}  // namespace OstrelKethra::DevServer
