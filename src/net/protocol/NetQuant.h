// How positions, headings and shares are squeezed into a few bytes.
#pragma once

#include <cstdint>

#include "base/Math.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared::NetQuant {

inline constexpr float PosScale = 64.0f;  // Steps per metre, which leaves a range of 512 m either way.
inline constexpr int PosBytes = 6;
inline constexpr float FarPlayer = 90.0f, FarAnimal = 70.0f;

// To the nearest step, halves to even; saturates.
inline std::int16_t Q(float metres) {
    return static_cast<std::int16_t>(Clamp(RoundToInt(metres * PosScale), INT16_MIN, INT16_MAX));
}

// The value as its receiver will see it.
inline float Round(float metres) {
    return static_cast<float>(Q(metres)) / PosScale;
}

void PutPos(ByteWriter& writer, Vec3 position);
Vec3 GetPos(ByteReader& reader);

// Truncates.
std::uint16_t PackYaw(float degrees);
constexpr float UnpackYaw(std::uint16_t packed) {
    return static_cast<float>(packed) / 65535.0f * 360.0f;
}

constexpr std::uint8_t PackUnit(float share) {
    return static_cast<std::uint8_t>(Clamp(ToInt(share * 255.0f + 0.5f), 0, 255));
}
constexpr float UnpackUnit(std::uint8_t packed) {
    return static_cast<float>(packed) / 255.0f;
}

}  // namespace OstrelKethra::Shared::NetQuant
