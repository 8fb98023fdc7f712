// The right hand's path through one breast stroke: a closed cubic curve through five keys, in the view model's space.
#pragma once

#include <array>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::SwimCurve {

inline constexpr std::array<Vector3, 5> Keys{{{0.07f, -0.1f, 0.56f},
                                              {0.31f, -0.11f, 0.47f},
                                              {0.21f, -0.22f, 0.3f},
                                              {0.06f, -0.18f, 0.29f},
                                              {0.05f, -0.13f, 0.43f}}};
// In the cycle of length 1; the last key runs back to the first.
inline constexpr std::array<float, 5> Times{0.0f, 0.3f, 0.52f, 0.66f, 0.8f};

struct Sample {
    Vector3 Position;
    Vector3 Velocity;  // Per cycle.
};

Sample At(float t);

}  // namespace OstrelKethra::Client::SwimCurve
