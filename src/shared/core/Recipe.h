// One crafting recipe of the catalogue.
#pragma once

#include <cstdint>
#include <vector>

#include "base/EnumNames.h"
#include "shared/core/ItemCost.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(CraftCategory, std::uint8_t, Tools, Weapons, Ammo, Resources, Medical, Clothing, Explosives);

struct Recipe {
    int Id = 0;  // Index in Items::Recipes(); one byte on the wire.
    ItemId Result = ItemId::None;
    int ResultCount = 1;
    float Seconds = 0.0f;
    std::vector<ItemCost> Costs;
    int Tier = 0;  // 0 is made by hand; anything higher needs research and a workbench.
    CraftCategory Category = CraftCategory::Tools;
    bool Hidden = false;  // Retired: it keeps its id but is never offered.
};

}  // namespace OstrelKethra::Shared
