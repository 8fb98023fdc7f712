// Arrows, bolts, spears, thrown charges and rockets in flight, and the shafts that stick where they land.
#pragma once

#include <vector>

#include "devserver/combat/Charges.h"
#include "shared/combat/Ranged.h"

namespace OstrelKethra::DevServer {

class Projectiles {
public:
    Projectiles(Realm& realm, Drops& drops, Battlefield& field, Charges& charges);

    // `payload` is what a stuck shaft gives back.
    void Launch(const Player& player, ItemId launcher, Vec3 velocity, const ItemStack& payload = {});
    void Handle(Player& player, const ToServer::PickupStuck& request);
    void Tick();

private:
    struct Flight {
        int Id = 0;
        int Shooter = 0;
        ItemId Launcher = ItemId::None;
        ItemStack Payload;
        Vec3 Position, Velocity;
        float Age = 0.0f;
    };
    struct Shaft {
        StuckInfo Info;
        ItemStack Payload;
        double Until = 0.0;
    };

    bool Fly(Flight& flight);
    void Land(const Flight& flight, const Impact& impact);
    void Pierce(const Flight& flight, const LaunchStats& stats, const Impact& impact);
    void Lodge(const Flight& flight, Vec3 point);
    Impact GroundBelow(Vec3 point) const;

    Realm& _realm;
    Drops& _drops;
    Battlefield& _field;
    Charges& _charges;
    std::vector<Flight> _flights;
    std::vector<Shaft> _shafts;  // Oldest first.
    int _nextId = 1;
    Subscription _onJoined;
};

}  // namespace OstrelKethra::DevServer
