// The vehicles that the server has announced, drawn from its samples and kept solid, and the own player's seat.
#pragma once

#include <map>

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

    std::map<int, ClientVehiclePtr> Vehicles;
    int MyVehicleId = 0;
    int MySeat = -1;

    Event<const ClientVehiclePtr&> VehicleAdded;  // Also for a record that replaces one of the same id.
    Event<const ClientVehicle&> VehicleStatusChanged;
    Event<int> VehicleRemoved;
    Event<const VehicleCrash&> VehicleCrashed;

protected:
    VehicleTable(const Session& session, OwnStatus& status, const ClientWorld& world)
        : _session(session), _status(status), _world(world) {}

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

    const Session& _session;
    OwnStatus& _status;
    const ClientWorld& _world;
    std::map<int, Shoved> _shoves;
    Crowding _crowding;
};

}  // namespace OstrelKethra::Shared
