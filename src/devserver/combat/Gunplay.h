// Firing and reloading the players' guns.
#pragma once

#include <map>

#include "devserver/combat/Projectiles.h"
#include "devserver/island/SupplyDrops.h"

namespace OstrelKethra::DevServer {

class Gunplay {
public:
    Gunplay(Realm& realm, Drops& drops, Battlefield& field, Projectiles& projectiles, SupplyDrops& supplies)
        : _realm(realm), _drops(drops), _field(field), _projectiles(projectiles), _supplies(supplies) {}

    void Fire(Player& player, const WeaponStats& gun, const Viewpoint& view, bool aiming);
    void Handle(Player& player, const ToServer::Reload& request);
    void Tick();

private:
    struct Reloading {
        int Slot = 0;
        ItemId Gun = ItemId::None;
        double DoneAt = 0.0;
    };

    void Launch(Player& player, const WeaponStats& gun, float spread);
    // Completes a reload that is due within `slack` seconds, and drops one whose gun has left the hand.
    void Settle(Player& player, double slack);

    Realm& _realm;
    Drops& _drops;
    Battlefield& _field;
    Projectiles& _projectiles;
    SupplyDrops& _supplies;
    std::map<int, Reloading> _reloads;  // By player id.
};

}  // namespace OstrelKethra::DevServer
