// Conversions between degrees and radians, and turns between headings, in the order of operations that client and
// server share.
#pragma once

#include <cmath>

#include "base/Math.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared::Degrees {

constexpr float ToRadians(float degrees) {
    return degrees * Pi / 180.0f;
}

constexpr float FromRadians(float radians) {
    return radians * 180.0f / Pi;
}

// The short way from one heading to another, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) return delta - 360.0f;
    return delta < -180.0f ? delta + 360.0f : delta;
}

// The horizontal unit vector that a yaw faces.
inline Vec3 Facing(float yawDeg) {
    return {std::sin(ToRadians(yawDeg)), 0.0f, std::cos(ToRadians(yawDeg))};
}

}  // namespace OstrelKethra::Shared::Degrees
