/*
 * Packs the pedals, handbrake and driver's presence into one byte, from the input and the speed
 * alone.
 */
#include "shared/vehicles/VehicleFlags.h"

namespace OstrelKethra::Shared::VehicleFlags {
namespace {

constexpr float ThrottleDeadZone = 0.05f;
constexpr float RollingSpeed = 1.0f;

}  // namespace

std::uint8_t Of(const VehicleInput& input, bool driven, float forwardSpeed) {
    const bool forwards = input.Throttle > ThrottleDeadZone;
    const bool backwards = input.Throttle < -ThrottleDeadZone;
    std::uint8_t flags = 0;
    if (input.Handbrake) flags |= Handbrake;
    if (forwards || backwards) flags |= Gas;
    // Throttle against the motion counts as braking, and Gas stays set: full reverse at 5 m/s
    // gives 4 + 2 = 6.
    if ((backwards && forwardSpeed > RollingSpeed) || (forwards && forwardSpeed < -RollingSpeed)) flags |= Brake;
    if (driven) flags |= Driven;
    return flags;
}

}  // namespace OstrelKethra::Shared::VehicleFlags
