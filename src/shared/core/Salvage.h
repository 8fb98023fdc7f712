// Taking an item apart by hand, which gives only scrap, and less of it than the recycler does.
#pragma once

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared::Salvage {

inline constexpr int ComponentDivisor = 2;
inline constexpr int GearDivisor = 4;

// All the scrap that went into one unit, through its ingredients and theirs.
int ScrapContent(ItemId item);
int HandScrap(ItemId item);
inline bool CanSalvage(ItemId item) {
    return HandScrap(item) > 0;
}

}  // namespace OstrelKethra::Shared::Salvage
