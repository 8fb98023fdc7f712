// The administrator's commands.
#pragma once

#include <set>

#include "devserver/creatures/Wildlife.h"
#include "devserver/island/SupplyDrops.h"
#include "devserver/vehicles/Fleet.h"

namespace OstrelKethra::DevServer {

// Keeps references to the realm and the systems and owns none of them, so all must outlive the
// console.
class AdminConsole {
public:
    // The members bear the names of their own types, so those types are written with the
    // namespace; the bare name would mean the member inside this struct.
    struct Systems {
        DevServer::Drops& Drops;
        DevServer::Vitals& Vitals;
        DevServer::Fleet& Fleet;
        DevServer::Wildlife& Wildlife;
        SupplyDrops& Supplies;
    };

    AdminConsole(Realm& realm, Systems systems) : _realm(realm), _systems(systems) {}

    void Handle(Player& player, const ToServer::Admin& request);
    // For admins, and for anyone once an admin has opened that kind up.
    void Handle(Player& player, const ToServer::VehicleSpawn& request);

private:
    void Give(Player& player, ItemId item, int count);
    void Teleport(Player& player, float x, float z);
    void Teleport(Player& player, AdminPlace place);
    void SpawnAnimal(const Player& player, AnimalKind kind);
    void KillAnimals(const Player& player);
    void ToggleDonation(const Player& player, VehicleKind kind);

    Realm& _realm;
    Systems _systems;
    // Kinds that anyone may spawn. Empty at the start, so the first opening has to come from an
    // admin.
    std::set<VehicleKind> _openToAll;
};

}  // namespace OstrelKethra::DevServer
