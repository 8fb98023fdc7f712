/*
 * Keeps a record and a collision solid for each announced vehicle and moves both once per update.
 * Snapshots only append samples; UpdateVehicles later turns them into the shown state, adds the
 * predicted shoves and moves the solid. The driven vehicle skips the sampling, as its state has
 * been written by the seated prediction beforehand. Records of removed vehicles are reused,
 * provided that nobody else holds them.
 */
#include "net/client/vehicles/VehicleTable.h"

#include <algorithm>

#include "net/client/ClientLimits.h"
#include "net/client/ClientWorld.h"
#include "net/client/OwnStatus.h"
#include "net/client/Session.h"
#include "net/client/vehicles/VehicleBlend.h"
#include "net/protocol/toclient/VehicleMessages.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleImpacts.h"
#include "shared/vehicles/VehicleSolids.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared {
namespace {

constexpr double HideAfterSeconds = 1.5;

// How long a shove takes to come back in the drawn samples.
constexpr float ShoveLagPerPingMs = 0.002f;
// With a ping of 50 ms the lag is 0.1 s plus this base, which includes the delay at which samples
// are drawn.
constexpr float ShoveLagBase = static_cast<float>(InterpolationDelay) + 0.03f;

}  // namespace

ClientVehicle* VehicleTable::FindVehicle(int id) const {
    const auto found = Vehicles.find(id);
    return found == Vehicles.end() ? nullptr : found->second.get();
}

void VehicleTable::ResetVehicles() {
    // The collision world has the solids registered separately, so clearing the table alone would
    // leave invisible obstacles behind.
    for (const auto& [id, vehicle] : Vehicles) DropSolid(*vehicle);
    Vehicles.clear();
    Unseat();
}

void VehicleTable::ReadVehicleAdd(const ToClient::VehicleAdd& message) {
    // Both limits are checked before Vehicles or the collision world changes, so nothing of a
    // refused vehicle is entered.
    ClientLimits::RequireRoom(Vehicles, message.Id, ClientLimits::Vehicles, "vehicles");
    Table::node_type entry = NewEntry(message);
    const ClientVehiclePtr& vehicle = entry.mapped();

    if (_world.World) {
        vehicle->Solid = VehicleSolids::MakeSolid(message.Kind, message.Id, message.State);
        const SolidPtr solids[] = {vehicle->Solid};
        ClientLimits::RequireFits(_world.World->FullestWith(solids, SolidKind::Vehicle),
                                  ClientLimits::VehiclesInOneCell, "vehicles in one place");
    }
    // The old entry has to leave first: a map does not insert a node whose key is taken, and the
    // old solid would stay beside the new one.
    if (Table::node_type replaced = Vehicles.extract(message.Id)) {
        DropSolid(*replaced.mapped());
        Keep(std::move(replaced));
    }
    if (vehicle->Solid) _world.World->Add(vehicle->Solid);
    VehicleAdded.Raise(Vehicles.insert(std::move(entry)).position->second);
}

VehicleTable::Table::node_type VehicleTable::NewEntry(const ToClient::VehicleAdd& message) {
    Table::node_type entry;
    if (_keptEntries.empty()) {
        // A node handle cannot be built directly, so a one-entry map is made and its node taken
        // out.
        entry = Table{{message.Id, std::make_shared<ClientVehicle>()}}.extract(message.Id);
    } else {
        entry = std::move(_keptEntries.back());
        _keptEntries.pop_back();
        // A key may be changed only while the node is outside a map.
        entry.key() = message.Id;
    }
    // The room that the seats, samples and repair list took stays with the record.
    ClientVehicle& vehicle = *entry.mapped();
    // Taken out before the whole record is overwritten, which would otherwise discard their
    // capacity.
    std::vector<int> seats = std::move(vehicle.Seats);
    std::vector<ClientVehicle::Sample> samples = std::move(vehicle.Samples);
    std::vector<int> brought = std::move(vehicle.Brought);
    const double now = _session.Clock;
    vehicle = ClientVehicle{.Id = message.Id,
                            .Kind = message.Kind,
                            .Owner = message.Owner,
                            .Hp = message.Hp,
                            .State = message.State,
                            .Visible = true,
                            .LastSeen = now};
    // Needs the new Kind, since Def decides the number of seats. 0 marks a seat as empty.
    seats.assign(vehicle.Def().Seats.size(), 0);
    samples.clear();
    brought.clear();
    vehicle.Seats = std::move(seats);
    vehicle.Samples = std::move(samples);
    vehicle.Brought = std::move(brought);
    // A first sample lets the vehicle be drawn before any snapshot names it.
    SampleTrack::Append(vehicle.Samples, {now, message.State, 0});
    return entry;
}

// One that a view still holds is left to it.
void VehicleTable::Keep(Table::node_type entry) {
    // A count of 1 means that this node is the sole owner. Reusing a shared record would turn the
    // vehicle a view still shows into another one. Beyond KeptEntries the node is simply freed.
    if (entry.mapped().use_count() == 1 && _keptEntries.size() < KeptEntries) _keptEntries.push_back(std::move(entry));
}

void VehicleTable::RemoveVehicle(int id) {
    // Taken out before the event, so listeners no longer find the id. Keep comes last, which gives
    // them the chance to release the record first.
    Table::node_type removed = Vehicles.extract(id);
    if (!removed) return;
    DropSolid(*removed.mapped());
    if (id == MyVehicleId) Unseat();
    _status.ForgetContainer(Protocol::VehicleContainer(id));
    VehicleRemoved.Raise(id);
    Keep(std::move(removed));
}

void VehicleTable::ReadVehicleEntries(const ToClient::VehicleSnapshot& snapshot) {
    RequireRoomFor(snapshot);
    for (const ToClient::VehicleEntry& entry : snapshot.Entries) {
        ClientVehicle* vehicle = FindVehicle(entry.Id);
        if (!vehicle) continue;
        // Copies no more seats than both sides have, whatever number the entry brings.
        std::copy_n(entry.Seats.begin(), Min(entry.Seats.size(), vehicle->Seats.size()), vehicle->Seats.begin());
        vehicle->Hp = entry.Hp;
        vehicle->LastSeen = _session.Clock;
        SampleTrack::Append(vehicle->Samples, {_session.Clock, entry.State, entry.Flags});
    }
}

// Snapshots move the vehicles that have been added, so they too could pile them up in one place.
void VehicleTable::RequireRoomFor(const ToClient::VehicleSnapshot& snapshot) {
    // With no more vehicles in all than one cell may hold, no cell can be too full.
    if (Vehicles.size() <= ClientLimits::VehiclesInOneCell) return;
    _crowding.Begin();
    for (const auto& [id, vehicle] : Vehicles) {
        // The newest sample counts, not the shown state, which lags behind it.
        const Vec3 heading = vehicle->Samples.empty() ? vehicle->State.Pos : vehicle->Samples.back().S.Pos;
        _crowding.Place(id, heading.X, heading.Z);
    }
    for (const ToClient::VehicleEntry& entry : snapshot.Entries) {
        if (Vehicles.contains(entry.Id)) _crowding.Place(entry.Id, entry.State.Pos.X, entry.State.Pos.Z);
    }
    _crowding.Require(ClientLimits::VehiclesInOneCell, "vehicles in one place");
}

void VehicleTable::ReadVehicleStatus(const ToClient::VehicleStatus& message) {
    ClientVehicle* vehicle = FindVehicle(message.Id);
    if (!vehicle) return;
    vehicle->Brought = message.Brought;
    vehicle->Status = message.Status;
    vehicle->FuelItems = message.FuelItems;
    vehicle->Tank = message.Tank;
    VehicleStatusChanged.Raise(*vehicle);
}

void VehicleTable::ReadCrash(const ToClient::Crash& crash) {
    // OnPredictedCrash has already told the driver of it. A passenger predicts nothing and gets
    // the server's report.
    const bool alreadyPredicted = Driving() && crash.VehicleId == MyVehicleId;
    if (!alreadyPredicted)
        VehicleCrashed.Raise({crash.VehicleId, crash.Point, crash.Normal, crash.Strength, crash.IntoVehicle, false});
}

void VehicleTable::UpdateVehicles() {
    const double now = _session.Clock;
    for (const auto& [id, vehicle] : Vehicles) {
        const bool driven = Driving() && id == MyVehicleId;
        // Without samples there is nothing to show, so the state and the solid stay as they are.
        if (!driven && !ShowFromSamples(*vehicle)) continue;
        if (const auto shove = _shoves.find(id); shove != _shoves.end() && id != MyVehicleId) {
            const float lag = static_cast<float>(_session.PingMs()) * ShoveLagPerPingMs + ShoveLagBase;
            // The state was just rewritten from the samples, so the whole offset is added anew
            // each time and does not pile up.
            shove->second.ShovedOffset(now, lag).ApplyTo(vehicle->State);
        }
        // Comes after the shove, so that the solid stands where the vehicle is drawn.
        if (vehicle->Solid) VehicleSolids::MoveSolid(*_world.World, vehicle->Solid, vehicle->Kind, vehicle->State);
    }
    std::erase_if(_shoves,
                  [&](const auto& entry) { return entry.second.Faded(now) || !Vehicles.contains(entry.first); });
}

void VehicleTable::Unseat() {
    MyVehicleId = 0;
    MySeat = -1;
}

void VehicleTable::Shove(ClientVehicle& vehicle, Vec3 impulse, Vec3 point) {
    const VehicleImpacts::Kick kick = VehicleImpacts::Struck(vehicle.State, vehicle.Def(), impulse, point);
    // Only level movement and turning about the vertical are kept. The first shove of a vehicle
    // creates its entry.
    _shoves[vehicle.Id].Add({kick.Velocity.X, 0.0f, kick.Velocity.Z}, kick.Spin.Y, _session.Clock);
    if (!vehicle.Solid) return;

    // Further steps of this frame must meet a vehicle that already moves.
    vehicle.Solid->VelX += kick.Velocity.X;
    vehicle.Solid->VelZ += kick.Velocity.Z;
    vehicle.Solid->AngVelY += kick.Spin.Y;
}

bool VehicleTable::ShowFromSamples(ClientVehicle& vehicle) const {
    vehicle.Visible = !vehicle.Samples.empty() && _session.Clock - vehicle.LastSeen < HideAfterSeconds;
    if (vehicle.Samples.empty()) return false;
    // Playback runs InterpolationDelay behind the clock, so that there is usually a sample on
    // either side to blend.
    const auto bracket = SampleTrack::Advance(vehicle.Samples, _session.Clock - InterpolationDelay);
    const float share = bracket.Clamped();
    // Both ends are the same sample when there is no pair to blend, and its state is taken as it
    // is.
    vehicle.State =
        &bracket.From == &bracket.To ? bracket.From.S : VehicleBlend::Lerp(bracket.From.S, bracket.To.S, share);
    // Flags cannot be blended, so the nearer sample's are used: From at a share of 0.4, To from
    // 0.5 on.
    vehicle.Flags = share < 0.5f ? bracket.From.Flags : bracket.To.Flags;
    return true;
}

void VehicleTable::DropSolid(const ClientVehicle& vehicle) const {
    if (vehicle.Solid) _world.World->Remove(vehicle.Solid);
}

}  // namespace OstrelKethra::Shared
