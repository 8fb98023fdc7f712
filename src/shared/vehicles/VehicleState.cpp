/*
 * Builds, checks and serialises a vehicle's state. Writing, reading and the finiteness test walk
 * one shared list of pointers, so they cover the same sixteen floats, and the two directions agree
 * on the order.
 */
#include "shared/vehicles/VehicleState.h"

#include <algorithm>
#include <array>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace OstrelKethra::Shared {
namespace {

// The sixteen numbers in wire order, which is not the order of the fields.
template <typename State>
auto Numbers(State& state) {
    // The pointers lead into the state passed in, so the array must not outlive it. Reordering
    // entries changes the wire format.
    return std::array{&state.Pos.X,    &state.Pos.Y, &state.Pos.Z, &state.Rot.X, &state.Rot.Y,    &state.Rot.Z,
                      &state.Rot.W,    &state.Vel.X, &state.Vel.Y, &state.Vel.Z, &state.AngVel.X, &state.AngVel.Y,
                      &state.AngVel.Z, &state.Steer, &state.Rotor, &state.Shock};
}

}  // namespace

VehicleState VehicleState::At(float x, float y, float z, float yawDeg) {
    return {.Pos = {x, y, z}, .Rot = Quat::FromYaw(yawDeg)};
}

bool VehicleState::IsFinite() const {
    return std::ranges::all_of(Numbers(*this), [](const float* number) { return std::isfinite(*number); });
}

void VehicleState::Write(ByteWriter& writer) const {
    for (const float* number : Numbers(*this)) writer.PutF32(*number);
}

VehicleState VehicleState::Read(ByteReader& reader) {
    VehicleState state;
    for (float* number : Numbers(state)) *number = reader.GetF32();
    return state;
}

}  // namespace OstrelKethra::Shared
