/*
 * Spreads sacks evenly over a full turn, the odd ones further out, with the same arguments giving
 * the same place.
 */
#include "shared/core/ItemSacks.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Shared::ItemSacks {
namespace {

constexpr float RingRadius = 0.95f;
constexpr float Stagger = 0.15f;  // Every other sack lies this much further out.

}  // namespace

PlanVec Spill(PlanVec centre, int index, int count, int seed) {
    // A lone sack ignores the seed and lies along +z.
    if (index == 0 && count <= 1) return {centre.X, centre.Z + RingRadius};
    const float share = static_cast<float>(index) / static_cast<float>(Max(1, count));
    // With seed 90 and count 4, sack 1 lies at 90 + 90 = 180 degrees.
    const float angle = static_cast<float>(seed % 360) * Pi / 180.0f + share * Pi * 2.0f;
    const float radius = static_cast<float>(index % 2) * Stagger + RingRadius;
    return {radius * std::sin(angle) + centre.X, radius * std::cos(angle) + centre.Z};
}

}  // namespace OstrelKethra::Shared::ItemSacks
