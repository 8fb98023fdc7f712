// The attack button: what it does depends on the item in the hand.
#pragma once

#include "devserver/combat/Gunplay.h"
#include "devserver/combat/Swings.h"

namespace OstrelKethra::DevServer {

class Hands {
public:
    struct Systems {
        DevServer::Drops& Drops;
        DevServer::Vitals& Vitals;
        Battlefield& Field;
        Gunplay& Guns;
        DevServer::Swings& Swings;
        DevServer::Projectiles& Projectiles;
        DevServer::Charges& Charges;
    };

    Hands(Realm& realm, Systems systems) : _realm(realm), _systems(systems) {}

    void Handle(Player& player, const ToServer::Equip& request);
    void Handle(Player& player, const ToServer::Action& request);

private:
    // Looses an arrow, or throws the held item itself.
    void Release(Player& player, const LaunchStats& stats, float draw, bool aiming);
    void PlaceCharge(Player& player);

    Realm& _realm;
    Systems _systems;
};

}  // namespace OstrelKethra::DevServer
