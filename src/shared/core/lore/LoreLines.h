// Small helpers for putting the lines of the item card together.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "shared/core/ItemCost.h"
#include "shared/core/ItemLore.h"

namespace OstrelKethra::Shared::ItemLore {

using Lines = std::vector<LoreLine>;
using Texts = std::vector<std::string>;

inline bool Mentions(CostList costs, ItemId item) {
    return std::ranges::find(costs, item, &ItemCost::Item) != costs.end();
}

// Adds nothing for an empty list.
inline void AddList(Lines& lines, const char* head, const char* lead, const Texts& texts,
                    std::size_t most = std::dynamic_extent) {
    if (!texts.empty()) lines.push_back({head, lead + List(texts, most)});
}

}  // namespace OstrelKethra::Shared::ItemLore
