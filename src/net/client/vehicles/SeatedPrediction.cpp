/*
 * Steps the driver's own vehicle ahead of the server and hides the gap when the server's answer
 * differs. PredictSeated writes the stored controls into the command and runs one step on
 * _predicted. ReconcileVehicle later replays the pending commands from the server's state, and
 * AdoptReplay turns the difference into a fading offset. ShowDrivenVehicle writes the blended
 * result into the table's record, from which PlaceSeatedPlayer takes the seat, so it has to run
 * first for the body to sit in the vehicle as drawn.
 */
#include "net/client/vehicles/SeatedPrediction.h"

#include <algorithm>

#include "net/client/ClientWorld.h"
#include "net/client/Prediction.h"
#include "net/client/Session.h"
#include "net/client/remote/RemoteAnimals.h"
#include "net/client/remote/RemoteBodies.h"
#include "net/client/vehicles/VehicleBlend.h"
#include "net/client/vehicles/VehicleTable.h"
#include "net/protocol/toclient/VehicleMessages.h"
#include "shared/core/GameConfig.h"
#include "shared/vehicles/TruckSim.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleFlags.h"
#include "shared/vehicles/VehicleImpacts.h"
#include "shared/vehicles/VehicleSim.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared {
namespace {

using GameConfig::TickDt;

constexpr float ErrorFadeRate = 8.0f;  // Per second.
constexpr float NegligibleErrorSq = 1e-8f;
constexpr float NegligibleTurn = 1e-6f;  // In a rotation's w.

constexpr float CrashMin = 1.4f;   // m/s.
constexpr double CrashGap = 0.18;  // Seconds between two crashes that are told of.
constexpr float MinShoveImpulse = 1.0f;

MotorState Resting(Vec3 feet) {
    return {.X = feet.X, .Y = feet.Y, .Z = feet.Z, .Grounded = true};
}

// SeatPos gives the hip, so the feet lie SeatedHipHeight below it, straight down in the world even
// when the vehicle leans.
Vec3 FeetInSeat(const VehicleState& state, VehicleKind kind, int seat) {
    return VehicleDefs::SeatPos(state, kind, seat) - Vec3::Up * VehicleDefs::SeatedHipHeight;
}

bool MetVehicle(const VehicleSim::Contact& contact) {
    return contact.Other && contact.Other->Kind == SolidKind::Vehicle;
}

}  // namespace

void SeatedPrediction::SetVehicleInput(float throttle, float steer, float roll, float lift, bool handbrake, bool flip,
                                       bool drift) {
    _controls = {.Throttle = throttle,
                 .Steer = steer,
                 .Roll = roll,
                 .Lift = lift,
                 .Handbrake = handbrake,
                 .Flip = flip,
                 .Push = {},
                 .Drift = drift};
}

// A driver's feet follow the newest predicted step, a passenger's the vehicle as shown. Without a
// vehicle the motor's own feet are returned.
Vec3 SeatedPrediction::SeatFeet() const {
    const ClientVehicle* vehicle = _vehicles.MyVehicle();
    if (!vehicle) return _player.Motor.Feet();
    return FeetInSeat(_vehicles.Driving() ? _predicted : vehicle->State, vehicle->Kind, _vehicles.MySeat);
}

void SeatedPrediction::ReadSeat(const ToClient::Seat& seat) {
    _bodyHits.Clear();
    _vehicleAck = seat.Ack;
    _player.Restart(Resting(seat.Feet), seat.Ack);
    _player.SetRenderPos(seat.Feet);
    // Id 0 and a vehicle that the table does not know end alike: the player is unseated at the
    // feet position set above.
    if (seat.VehicleId == 0 || !_vehicles.FindVehicle(seat.VehicleId)) return _vehicles.Unseat();

    _vehicles.MyVehicleId = seat.VehicleId;
    _vehicles.MySeat = seat.Index;
    if (!_vehicles.Driving()) return;
    // Both ends of the blend start equal, and the old error and controls are dropped, so nothing
    // of an earlier drive shows up in this one.
    _predicted = _previous = seat.State;
    _errorOffset = Vec3::Zero;
    _errorRotation = Quat::Identity;
    _controls = {};
}

void SeatedPrediction::PredictSeated(InputCmd& command) {
    if (_vehicles.Driving()) {
        ClientVehicle* vehicle = _vehicles.MyVehicle();
        // Must come before Drive, which reads the controls back from the command. The prediction
        // and the later replay thus step with the same quantized values.
        WriteControls(command, vehicle);
        if (vehicle) Drive(*vehicle, command);
    }
    _player.Motor = Resting(SeatFeet());
}

void SeatedPrediction::WriteControls(InputCmd& command, const ClientVehicle* vehicle) const {
    // A truck whose engine does not run loses throttle and drift only; steering and the handbrake
    // still work.
    const bool stalled = vehicle && vehicle->Kind == VehicleKind::Truck && !TruckSim::EngineRuns(vehicle->Status);
    command.VThrottle = VehicleInput::Quantize(stalled ? 0.0f : _controls.Throttle);
    command.VSteer = VehicleInput::Quantize(_controls.Steer);
    command.VRoll = VehicleInput::Quantize(_controls.Roll);
    command.VLift = VehicleInput::Quantize(_controls.Lift);
    if (_controls.Handbrake) command.VButtons |= VehicleInput::ButtonHandbrake;
    if (_controls.Flip) command.VButtons |= VehicleInput::ButtonFlip;
    if (_controls.Drift && !stalled) command.VButtons |= VehicleInput::ButtonDrift;
}

void SeatedPrediction::Drive(ClientVehicle& vehicle, const InputCmd& command) {
    const VehicleInput input = VehicleInput::From(command);
    // Saved before the logged impacts and the step, so that the drawn blend covers both.
    _previous = _predicted;
    // ReconcileVehicle applies impacts and steps in this same order. Changing it in one place
    // alone would make the replay drift from the prediction.
    _bodyHits.ApplyLoggedImpacts(_predicted, command.Seq);
    VehicleSim::Contact contact;
    VehicleSim::Step(_predicted, vehicle.Kind, input, true, TickDt, *_world.World, vehicle.Id, contact);

    OnPredictedCrash(vehicle, contact);
    PredictShove(vehicle, contact);
    PredictPersonHits(vehicle, command.Seq);
    vehicle.Flags = VehicleFlags::Of(input, true, Vec3::Dot(_predicted.Vel, _predicted.Rot.Forward()));
}

void SeatedPrediction::ReconcileVehicle(const ToClient::VehicleSnapshot& snapshot) {
    const ClientVehicle* vehicle = _vehicles.MyVehicle();
    // An older answer is ignored, an equal one is still taken: after ack 42, 41 is dropped and
    // another 42 passes. ReadSeat sets the starting value, which shuts out snapshots from before
    // the seat.
    if (!vehicle || snapshot.Ack < _vehicleAck) return;
    _vehicleAck = snapshot.Ack;
    // The server's state already holds the acknowledged commands, so they must go before the
    // replay or they would be applied twice.
    _player.DropAcked(snapshot.Ack);
    _bodyHits.DropFed(snapshot.Ack);

    VehicleState replayed = snapshot.Own;
    for (const InputCmd& command : _player._pending) {
        _bodyHits.ApplyLoggedImpacts(replayed, command.Seq);
        // No contact is asked for here: crashes, shoves and body hits are raised by Drive alone,
        // once per command, however often it is replayed.
        VehicleSim::Step(replayed, vehicle->Kind, VehicleInput::From(command), true, TickDt, *_world.World,
                         vehicle->Id);
    }
    AdoptReplay(replayed);
}

void SeatedPrediction::AdoptReplay(const VehicleState& replayed) {
    const Vec3 error = _predicted.Pos - replayed.Pos;
    LastVehicleError = error.Length();
    const bool matches =
        error.LengthSq() < NegligibleErrorSq && std::abs(_predicted.Rot.W - replayed.Rot.W) < NegligibleTurn;
    // Past 4 m the vehicle jumps: the offset is cleared and both blend ends become the replayed
    // state.
    if (error.LengthSq() > Square(VehicleSnapDistance)) {
        ++VehicleCorrections;
        _errorOffset = Vec3::Zero;
        _errorRotation = Quat::Identity;
        _previous = replayed;
    } else if (!matches) {
        // Keeps the picture still while the state moves. With 10.0 predicted and 9.7 replayed, the
        // offset grows by 0.3, and 9.7 + 0.3 is drawn where 10.0 was.
        _errorOffset += error;
        // Chosen so that the new error times the replayed rotation equals the old error times the
        // predicted one, which leaves the drawn heading unchanged at the switch.
        _errorRotation = (_errorRotation * _predicted.Rot * replayed.Rot.Conjugate()).Normalized();
        // The earlier blend end shifts by the same amount, or the grown offset would push it
        // forward.
        _previous.Pos -= error;
    }
    _predicted = replayed;
}

void SeatedPrediction::ShowDrivenVehicle(float dt, float alpha) {
    ClientVehicle* vehicle = _vehicles.Driving() ? _vehicles.MyVehicle() : nullptr;
    if (!vehicle) return;
    // The exponential makes the fade independent of the frame rate: after 0.1 s in all, exp(-0.8),
    // about 45 %, is left, whether in one frame or ten.
    const float errorLeft = std::exp(-ErrorFadeRate * dt);
    _errorOffset *= errorLeft;
    _errorRotation = VehicleBlend::Nlerp(Quat::Identity, _errorRotation, errorLeft);

    vehicle->State = VehicleBlend::Lerp(_previous, _predicted, alpha);
    vehicle->State.Pos += _errorOffset;
    vehicle->State.Rot = (_errorRotation * vehicle->State.Rot).Normalized();
    vehicle->Visible = true;
    // UpdateVehicles does not refresh the driven vehicle from samples. Marking it seen here keeps
    // it from being hidden for age right after the driver leaves.
    vehicle->LastSeen = _session.Clock;
    // Samples keep arriving during the drive but are not played back, so all but the newest are
    // dropped. That one lets the vehicle be shown from samples afterwards.
    if (!vehicle->Samples.empty()) vehicle->Samples.erase(vehicle->Samples.begin(), vehicle->Samples.end() - 1);
}

void SeatedPrediction::PlaceSeatedPlayer() {
    const ClientVehicle* vehicle = _vehicles.MyVehicle();
    if (!vehicle) return _vehicles.Unseat();
    const Vec3 feet = FeetInSeat(vehicle->State, vehicle->Kind, _vehicles.MySeat);
    _player.SetRenderPos(feet);
    // A driver's motor stays where PredictSeated put it, at the newest step, while the drawn body
    // follows the blended state.
    if (!_vehicles.Driving()) _player.Motor = Resting(feet);
}

void SeatedPrediction::OnPredictedCrash(const ClientVehicle& vehicle, const VehicleSim::Contact& contact) {
    VehicleCrash crash{vehicle.Id, contact.CrashPoint, contact.CrashNormal, contact.Crash, false, true};
    // One contact can hold both a crash and a meeting with a vehicle; the stronger is told. Crash
    // 1.0 with Closing 2.0 reports 2.0 as a crash into a vehicle.
    if (MetVehicle(contact) && contact.Closing > contact.Crash) {
        crash = {vehicle.Id,      contact.Point, Vec3(contact.Impulse.X, 0.0f, contact.Impulse.Z).Normalized(),
                 contact.Closing, true,          true};
    }
    // A suppressed crash does not restart the gap: after one at 10.00, 10.10 is silent and 10.20
    // is told.
    if (crash.Strength < CrashMin || _session.Clock - _lastCrashTime < CrashGap) return;
    _lastCrashTime = _session.Clock;
    _vehicles.VehicleCrashed.Raise(crash);
}

void SeatedPrediction::PredictShove(const ClientVehicle& vehicle, const VehicleSim::Contact& contact) {
    if (!PredictShoves || !MetVehicle(contact) || !contact.Resolved ||
        contact.Impulse.LengthSq() < Square(MinShoveImpulse))
        return;
    // A vehicle's solid carries the negated id, so entity -7 is vehicle 7.
    ClientVehicle* other = _vehicles.FindVehicle(WrapSub(0, contact.Other->EntityId));
    if (!other || other == &vehicle || (other->Flags & VehicleFlags::Driven)) return;
    // The contact's impulse is the one on the own vehicle; the other gets its opposite, without
    // the vertical part.
    _vehicles.Shove(*other, {-contact.Impulse.X, 0.0f, -contact.Impulse.Z}, contact.Point);
}

void SeatedPrediction::PredictPersonHits(const ClientVehicle& vehicle, std::uint32_t tick) {
    if (!VehicleDefs::IsCar(vehicle.Kind) || _predicted.HorizontalSpeed() < VehicleImpacts::MinClosing) return;
    const BodyHits::Car car{_predicted, vehicle.Def(), tick};
    for (const auto& [id, player] : _bodies.Players) {
        if (player->Dead || !player->Visible || id == _session.MyId || IsSeated(id)) continue;
        if (_bodyHits.TryHit(car, *player)) PredictedBodyHit.Raise(false);
    }
    // PredictShoves switches off the hits on animals only; those on players above are predicted
    // regardless.
    if (!PredictShoves) return;
    for (const auto& [id, animal] : _animals.Animals) {
        if (!animal->Dead() && animal->Visible && _bodyHits.TryHit(car, *animal)) PredictedBodyHit.Raise(true);
    }
}

bool SeatedPrediction::IsSeated(int player) const {
    // Empty seats hold 0, so player 0 would be found in any vehicle with a free seat.
    return player != 0 && std::ranges::any_of(_vehicles.Vehicles, [player](const auto& entry) {
               return entry.second->SeatOf(player) >= 0;
           });
}

}  // namespace OstrelKethra::Shared
