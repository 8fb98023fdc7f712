// One ingredient of a recipe, or one line of a building cost.
#pragma once

#include <span>

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

struct ItemCost {
    ItemId Item = ItemId::None;
    int Count = 0;

    bool operator==(const ItemCost&) const = default;
};

// A view of a price. Empty where a thing has no price, that is, cannot be had.
using CostList = std::span<const ItemCost>;

}  // namespace OstrelKethra::Shared
