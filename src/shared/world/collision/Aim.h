// Turns a view's angles into the direction it looks in.
#pragma once

#include <cmath>

#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared::Aim {

inline constexpr float Deg2Rad = 0.017453292f;

// In degrees: yaw 0 looks along +z and yaw 90 along +x; positive pitch looks down.
inline Vec3 Direction(float yaw, float pitch) {
    const float heading = yaw * Deg2Rad;
    const float dip = pitch * Deg2Rad;
    return {std::sin(heading) * std::cos(dip), -std::sin(dip), std::cos(heading) * std::cos(dip)};
}

}  // namespace OstrelKethra::Shared::Aim
