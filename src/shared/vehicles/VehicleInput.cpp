/*
 * Carries the driver's controls between floats, signed 8-bit steps and the byte stream. `Quantize`
 * makes the steps that `From` turns back into axes. `From` leaves the fields that no command sets
 * at their defaults.
 */
#include "shared/vehicles/VehicleInput.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Math.h"
#include "shared/core/InputCmd.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float AxisSteps = 127.0f;

float AxisOf(std::int8_t steps) {
    // A signed byte can also hold -128, which is raised to -127 so that no axis passes -1.
    return Max(static_cast<float>(steps), -AxisSteps) / AxisSteps;
}

}  // namespace

std::int8_t VehicleInput::Quantize(float axis) {
    // Tested before the cast, since converting NaN to an integer is undefined. An axis of 0.2
    // becomes 25 steps and reads back as about 0.197.
    if (!std::isfinite(axis)) return 0;
    return static_cast<std::int8_t>(RoundToInt(Clamp(axis, -1.0f, 1.0f) * AxisSteps));
}

VehicleInput VehicleInput::From(const InputCmd& command) {
    return {.Throttle = AxisOf(command.VThrottle),
            .Steer = AxisOf(command.VSteer),
            .Roll = AxisOf(command.VRoll),
            .Lift = AxisOf(command.VLift),
            .Handbrake = (command.VButtons & ButtonHandbrake) != 0,
            .Flip = (command.VButtons & ButtonFlip) != 0,
            .Drift = (command.VButtons & ButtonDrift) != 0};
}

void VehicleInput::Write(ByteWriter& writer, const InputCmd& command) {
    for (const std::int8_t axis : {command.VThrottle, command.VSteer, command.VRoll, command.VLift}) writer.PutI8(axis);
    writer.PutU8(command.VButtons);
}

// Must take the bytes in the order `Write` puts them: four axes, then the buttons.
void VehicleInput::Read(ByteReader& reader, InputCmd& command) {
    for (std::int8_t* axis : {&command.VThrottle, &command.VSteer, &command.VRoll, &command.VLift})
        *axis = reader.GetI8();
    command.VButtons = reader.GetU8();
}

}  // namespace OstrelKethra::Shared
