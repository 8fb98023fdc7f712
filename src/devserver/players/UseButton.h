// The use button: finds what the player looks at, and hands it to the system that it belongs to.
#pragma once

#include "devserver/building/Doors.h"
#include "devserver/island/ResourceNodes.h"
#include "devserver/island/WorldLoot.h"
#include "devserver/items/Containers.h"
#include "devserver/players/Vitals.h"

namespace OstrelKethra::DevServer {

class UseButton {
public:
    struct Systems {
        DevServer::Estate& Estate;
        DevServer::Drops& Drops;
        DevServer::Containers& Containers;
        DevServer::Doors& Doors;
        ResourceNodes& Nodes;
        WorldLoot& Loot;
        DevServer::Vitals& Vitals;
    };

    UseButton(Realm& realm, Systems systems) : _realm(realm), _systems(systems) {}

    void Handle(Player& player, const ToServer::Interact& request);

private:
    void Use(Player& player, Structure& target, Vec3 point);
    void Open(Player& player, Structure& target, Vec3 point);
    void ActOut(const Player& player, const Structure& target, Vec3 point);

    Realm& _realm;
    Systems _systems;
};

}  // namespace OstrelKethra::DevServer
