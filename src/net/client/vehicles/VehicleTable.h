// The vehicles that the server has announced, drawn from its samples and kept solid, and the own player's seat.
#pragma once

#include <map>
#include <vector>

#include "base/Event.h"
#include "net/client/Crowding.h"
#include "net/client/vehicles/ClientVehicle.h"
#include "net/client/vehicles/Shoved.h"
#include "net/protocol/ToClientFwd.h"

namespace OstrelKethra::Shared {

class ClientWorld;
class OwnStatus;
class Session;

class VehicleTable {
public:
    // Null when unknown.
    ClientVehicle* FindVehicle(int id) const;
    ClientVehicle* MyVehicle() const { return InVehicle() ? FindVehicle(MyVehicleId) : nullptr; }

    bool InVehicle() const { return MyVehicleId != 0; }
    bool Driving() const { return InVehicle() && MySeat == 0; }

    using Table = std::map<int, ClientVehiclePtr>;

    // Entries of vehicles gone, with their records, kept for vehicles that come later.
    static constexpr std::size_t KeptEntries = 8;

    Table Vehicles;
    int MyVehicleId = 0;
    int MySeat = -1;

    Event<const ClientVehiclePtr&> VehicleAdded;  // Also for a record that replaces one of the same id.
    Event<const ClientVehicle&> VehicleStatusChanged;
    Event<int> VehicleRemoved;
    Event<const VehicleCrash&> VehicleCrashed;

protected:
    VehicleTable(const Session& session, OwnStatus& status, const ClientWorld& world)
        : _session(session), _status(status), _world(world) {
        _keptEntries.reserve(KeptEntries);
    }

    void ResetVehicles();
    void ReadVehicleAdd(const ToClient::VehicleAdd& message);
    void RemoveVehicle(int id);
    void ReadVehicleEntries(const ToClient::VehicleSnapshot& snapshot);
    void ReadVehicleStatus(const ToClient::VehicleStatus& message);
    void ReadCrash(const ToClient::Crash& crash);

    // The driven vehicle's state is left to the seated prediction, which must have set it.
    void UpdateVehicles();

private:
    friend class SeatedPrediction;

    void Unseat();
    void Shove(ClientVehicle& vehicle, Vec3 impulse, Vec3 point);
    void RequireRoomFor(const ToClient::VehicleSnapshot& snapshot);
    bool ShowFromSamples(ClientVehicle& vehicle) const;
    void DropSolid(const ClientVehicle& vehicle) const;
    // A kept entry with its record made the new vehicle's, or a new one.
    Table::node_type NewEntry(const ToClient::VehicleAdd& message);
    void Keep(Table::node_type entry);

    const Session& _session;
    OwnStatus& _status;
    const ClientWorld& _world;
    std::map<int, Shoved> _shoves;
    Crowding _crowding;
    std::vector<Table::node_type> _keptEntries;  // Their records held by nothing else.
};

}  // namespace OstrelKethra::Shared
