// The driver's controls for one step, and their 8-bit form inside a player's input command.
#pragma once

#include <cstdint>

#include "shared/core/Vec3.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared {

struct InputCmd;

struct VehicleInput {
    // Bits of the command's vehicle button byte.
    static constexpr std::uint8_t ButtonHandbrake = 1;
    static constexpr std::uint8_t ButtonFlip = 2;
    static constexpr std::uint8_t ButtonDrift = 4;

    // Each -1..1. In the copter, `Throttle` tilts the nose down and `Steer` yaws.
    float Throttle = 0.0f;
    float Steer = 0.0f;
    float Roll = 0.0f;
    float Lift = 0.0f;
    bool Handbrake = false;
    bool Flip = false;  // Set a capsized vehicle back on its wheels.

    // No command sets these four; the server does.
    bool Coast = false;  // Roll freely, with little sideways grip.
    bool Pin = false;    // Slide along the ground at the velocity `Push`.
    Vec3 Push;
    bool Parked = false;  // The handbrake holds all four wheels.

    bool Drift = false;

    // -127..127; what is not finite gives 0.
    static std::int8_t Quantize(float axis);
    static VehicleInput From(const InputCmd& command);

    // The command's five vehicle bytes.
    static void Write(ByteWriter& writer, const InputCmd& command);
    static void Read(ByteReader& reader, InputCmd& command);
};

}  // namespace OstrelKethra::Shared
