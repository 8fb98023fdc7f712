// Every vehicle in the world, who sits in each, and what clients are told of them.
#pragma once

#include <map>

#include "devserver/items/Drops.h"
#include "devserver/vehicles/Vehicle.h"
#include "net/protocol/ToServer.h"

namespace OstrelKethra::DevServer {

class Fleet {
public:
    Fleet(Realm& realm, Drops& drops);

    // Null when the ids have run out. A truck starts broken and dry.
    Vehicle* Spawn(VehicleKind kind, Vec3 ground, float yaw, int owner = 0);
    void SpawnBefore(Player& player, VehicleKind kind);
    // Puts the riders out and spills the cargo.
    void Remove(int id);
    // Every vehicle that a player called up; the island's own stay.
    void RemoveCalledUp();
    // Puts each of the island's own vehicles that nobody sits in back where it first fell asleep, asleep again.
    void Repark();
    // Out by the nearest way that is free, or beside the seat's own door where none is.
    void Unseat(Player& player);

    Vehicle* Find(int id);
    std::map<int, Vehicle>& All() { return _vehicles; }
    static std::uint8_t StatusOf(const Vehicle& vehicle);

    void Handle(Player& player, const ToServer::VehicleEnter& request);
    void Handle(Player& player, const ToServer::VehicleExit& request);
    void Handle(Player& player, const ToServer::VehicleRepair& request);
    void Handle(Player& player, const ToServer::PushVehicle& request);
    void Tick();

private:
    static ToClient::VehicleAdd Describe(const Vehicle& vehicle);
    static ToClient::VehicleStatus DescribeStatus(const Vehicle& truck);
    void SendSnapshot(const Player& player);
    void Repark(Vehicle& vehicle);
    void Unseat(Player& player, Vec3 feet);

    Realm& _realm;
    Drops& _drops;
    std::map<int, Vehicle> _vehicles;
    int _nextId = 1;
    Subscriptions _subscriptions;
};

}  // namespace OstrelKethra::DevServer
