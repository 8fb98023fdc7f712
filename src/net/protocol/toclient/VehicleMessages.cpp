/*
 * Lays out the vehicle messages on the wire. Each Transfer serves both for writing and for
 * reading, so the order of its calls is the format, and both ends must agree on it. A vehicle's
 * state travels in two forms: whole and then checked by TransferFullState, for a new vehicle, for
 * the receiver's own and for a driver; or packed into small integers by VehicleEntry. Where a part
 * is optional, the ids that decide on it go first, so that the reader knows whether to expect it.
 */
#include "net/protocol/toclient/VehicleMessages.h"

#include "shared/vehicles/VehicleDefs.h"

namespace OstrelKethra::Shared::ToClient {
namespace {

// The sum of VehicleEntry's parts with no seats: id 2, position 12, rotation, velocity and spin 6
// each, steer 1, rotor 1, hp 2, flags 1 and the seat count 1. Change it together with
// VehicleEntry::Transfer.
constexpr std::size_t MinEntryBytes = 38;
constexpr float MaxRotationPart = 2.0f;  // A unit quaternion's parts are at most 1.

// Steps per unit.
constexpr float RotationSteps = 32767.0f;
// In 16 bits this reaches 327.67 either way, in steps of 0.01.
constexpr float VelocitySteps = 100.0f;
constexpr float SpinSteps = 1000.0f;
// In 8 signed bits this reaches 127 / 180, about 0.706, and a larger steer is cut to that.
constexpr float SteerSteps = 180.0f;
constexpr float RotorSteps = 255.0f;

// Signed values saturate evenly on both sides.
template <typename OnWire>
void TransferSteps(Wire& wire, float& value, float steps) {
    constexpr int High = std::numeric_limits<OnWire>::max();
    constexpr int Low = std::is_signed_v<OnWire> ? -High : 0;
    wire.Packed(
        value,
        [steps](float exact) { return static_cast<OnWire>(Clamp(RoundToInt(exact * steps), int{Low}, int{High})); },
        [steps](OnWire rounded) { return static_cast<float>(rounded) / steps; });
}

void TransferSteps(Wire& wire, Vec3& value, float steps) {
    for (float* part : {&value.X, &value.Y, &value.Z}) TransferSteps<std::int16_t>(wire, *part, steps);
}

// Of the two quaternions of a rotation, the one with a positive w travels, and w itself follows from the rest.
void TransferRotation(Wire& wire, Quat& rotation) {
    // A quaternion and its negative turn a body the same way, so flipping all signs loses nothing
    // and lets the reader take the positive root for w.
    Vec3 axis = Vec3(rotation.X, rotation.Y, rotation.Z) * (rotation.W < 0.0f ? -1.0f : 1.0f);
    TransferSteps(wire, axis, RotationSteps);
    if (!wire.Reading()) return;
    // Rounding can push the squares slightly past 1, and the root of a negative number would be
    // NaN. Parts of 1, 1 and 1 give a w of 0, and normalizing then brings each to about 0.577.
    const float w = std::sqrt(Max(0.0f, 1.0f - Square(axis.X) - Square(axis.Y) - Square(axis.Z)));
    rotation = Quat(axis.X, axis.Y, axis.Z, w).Normalized();
}

void TransferFullState(Wire& wire, VehicleState& state) {
    wire.Foreign(state);
    wire.Require(Wire::IsNear(state.Pos) && Wire::IsNear(state.Vel) && Wire::IsNear(state.AngVel));
    for (const float value : {state.Steer, state.Rotor, state.Shock}) wire.Require(Wire::IsNear(value));
    // A NaN fails this comparison too, so it does not pass as a rotation.
    for (const float part : {state.Rot.X, state.Rot.Y, state.Rot.Z, state.Rot.W})
        wire.Require(std::abs(part) <= MaxRotationPart);
}

}  // namespace

void VehicleAdd::Transfer(Wire& wire) {
    wire(Id);
    wire.Raw(Kind);
    // Replaced only when reading. The remaining fields are still read in the same order, whatever
    // the kind was.
    if (wire.Reading() && !VehicleDefs::IsValid(Kind)) Kind = VehicleKind::Buggy;
    wire(Owner, Hp);
    TransferFullState(wire, State);
}

void VehicleEntry::Transfer(Wire& wire) {
    wire.As<std::uint16_t>(Id);
    wire(State.Pos);
    TransferRotation(wire, State.Rot);
    TransferSteps(wire, State.Vel, VelocitySteps);
    TransferSteps(wire, State.AngVel, SpinSteps);
    TransferSteps<std::int8_t>(wire, State.Steer, SteerSteps);
    TransferSteps<std::uint8_t>(wire, State.Rotor, RotorSteps);
    // Rounds up, so that a vehicle with 0.2 hp left shows 1 and not 0, which would look destroyed.
    // Above 65535 it saturates.
    wire.Packed(
        Hp, [](float hp) { return static_cast<std::uint16_t>(Clamp(CeilToInt(hp), 0, UINT16_MAX)); },
        [](std::uint16_t hp) { return static_cast<float>(hp); });
    wire(Flags);
    wire.List<std::uint8_t>(Seats, sizeof(std::uint16_t), [&](int& player) { wire.As<std::uint16_t>(player); });
}

void VehicleSnapshot::Transfer(Wire& wire) {
    wire(Ack, OwnId);
    // When OwnId is 0 nothing is sent for Own, and the reader leaves it as it was.
    if (OwnId != 0) TransferFullState(wire, Own);
    wire.List(Entries, MinEntryBytes);
}

void Seat::Transfer(Wire& wire) {
    wire(VehicleId);
    wire.As<std::int8_t>(Index);
    wire(Ack, Feet);
    if (VehicleId != 0 && Index == 0) TransferFullState(wire, State);
}

void VehicleStatus::Transfer(Wire& wire) {
    wire(Id, Status);
    wire.As<std::int16_t>(FuelItems);
    wire.As<std::uint8_t>(Tank);
    wire.List<std::uint8_t>(Brought, sizeof(std::int16_t), [&](int& count) { wire.As<std::int16_t>(count); });
}

void Crash::Transfer(Wire& wire) {
    wire(VehicleId, Point);
    // Normal.Y is not sent, since the normal is horizontal.
    for (float* value : {&Normal.X, &Normal.Z, &Strength}) wire.Near(*value);
    wire(IntoVehicle);
}

void Knockdown::Transfer(Wire& wire) {
    wire(Animal, Id);
    for (float* value : {&DirX, &DirZ, &Seconds, &GetUpSeconds, &LimpSeconds}) wire.Raw(*value);
}

}  // namespace OstrelKethra::Shared::ToClient
