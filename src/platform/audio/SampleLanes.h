// Four samples in one SIMD register, for the mixer's inner loops. Each lane does what the scalar code would, to the
// bit. Internal to the mixer.
#pragma once

#include <cstddef>

namespace OstrelKethra::Platform {

inline constexpr std::size_t LaneCount = 4;
using Lanes = float __attribute__((vector_size(LaneCount * sizeof(float))));

}  // namespace OstrelKethra::Platform
