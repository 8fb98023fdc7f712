// The small sacks that dropped items lie in.
#pragma once

#include "shared/world/Plan.h"

namespace OstrelKethra::Shared::ItemSacks {

inline constexpr int Slots = 6;
inline constexpr float Lifetime = 600.0f;  // Seconds.

// Where sack `index` of `count` lands: on a ring round the centre that the seed turns.
PlanVec Spill(PlanVec centre, int index, int count, int seed);

}  // namespace OstrelKethra::Shared::ItemSacks
