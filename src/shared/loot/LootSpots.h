// Where a world's loot lies: in its ruins, in barrel clusters on the shore and in crate groups inland.
#pragma once

#include <vector>

#include "shared/world/ruins/Ruin.h"

namespace OstrelKethra::Shared {

class HeightField;

namespace LootSpots {

inline constexpr int ShoreClusters = 32;
inline constexpr int InlandClusters = 18;

// The same for the same seed.
std::vector<LootPoint> Generate(const HeightField& field);

}  // namespace LootSpots
}  // namespace OstrelKethra::Shared
