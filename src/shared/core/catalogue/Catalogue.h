// The raw tables behind `Items` and `TechTree`, through which everything else reads them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "shared/core/ItemDef.h"
#include "shared/core/Recipe.h"
#include "shared/core/TechNode.h"

namespace OstrelKethra::Shared::Catalogue {

using ItemTable = std::array<ItemDef, ItemIdCount>;

ItemTable MakeItemTable();
std::vector<Recipe> MakeRecipeTable();
std::vector<TechNode> MakeTechNodeTable();
std::string_view Description(ItemId id);

}  // namespace OstrelKethra::Shared::Catalogue
