// Bone weights as the GPU reads them: four unsigned 16-bit fractions of one. The steps of each vertex add up to a
// whole, since skinning blends the bones' world matrices and a sum short of one by a little pulls the vertex towards
// the world's origin by that share of its distance from it.
#pragma once

#include <array>
#include <cstdint>

namespace OstrelKethra::Platform {

using WeightSteps = std::array<std::uint16_t, 4>;

inline constexpr int WholeWeight = 65535;

// Each weight clamped to 0..1 and rounded to the nearest step; what rounding gains or loses against the rounded sum
// goes to the largest weight.
WeightSteps ToWeightSteps(const std::array<float, 4>& weights);

}  // namespace OstrelKethra::Platform
