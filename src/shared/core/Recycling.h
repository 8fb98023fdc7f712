// The recycler, which breaks items down into materials in the same slots that they lie in.
#pragma once

#include <string>

#include "shared/core/Inventory.h"

namespace OstrelKethra::Shared::Recycling {

inline constexpr float CycleSeconds = 2.0f;

// What one unit gives; empty for what cannot be recycled.
CostList Output(ItemId item);
std::string OutputText(ItemId item);
// The scrap in a crafting component, or -1 for any other item.
int ComponentScrap(ItemId item);

bool HasWork(const Inventory& recycler);
// Breaks down one unit of the first slot whose whole output fits. False when there is none.
bool RecycleOne(Inventory& recycler);

}  // namespace OstrelKethra::Shared::Recycling
