// A row of cost chips: each item's icon and count, red where the player carries too few. Used wherever a price is
// shown: the build pill, the hammer panel, the build picker and the crafting and research cards.
#pragma once

#include "screens/widgets/Ui.h"
#include "shared/core/ItemCost.h"

namespace OstrelKethra::Shared {
class Inventory;
}

namespace OstrelKethra::Client::CostChips {

// The width that Draw takes for the same list and height.
float Width(const Ui& ui, CostList costs, float height);

// From x, or centred on it; returns the row's width. Without an inventory every chip reads as short.
float Draw(const Ui& ui, const Inventory* carried, float x, float y, float height, CostList costs, bool centred);

}  // namespace OstrelKethra::Client::CostChips
