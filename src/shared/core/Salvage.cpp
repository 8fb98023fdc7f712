/*
 * Works out how much scrap an item is worth by walking its recipe tree, then divides that for
 * salvage by hand.
 */
#include "shared/core/Salvage.h"

#include <algorithm>

#include "shared/core/Items.h"
#include "shared/core/Recycling.h"

namespace OstrelKethra::Shared::Salvage {
namespace {

constexpr int MaxDepth = 4;

bool IsComponent(ItemId item) {
    return Recycling::ComponentScrap(item) >= 0;
}

// Recipes are opened at depths 0 to 4, so a cycle of recipes ends. Each level rounds down: 7 scrap
// for a batch of 3 counts as 2 each.
int Content(ItemId item, int depth) {
    if (item == ItemId::Scrap) return 1;
    if (IsComponent(item)) return Recycling::ComponentScrap(item);
    const Recipe* recipe = Items::RecipeFor(item);
    if (depth > MaxDepth || recipe == nullptr) return 0;
    int scrap = 0;
    for (const ItemCost& cost : recipe->Costs) scrap += cost.Count * Content(cost.Item, depth + 1);
    return scrap / std::max(1, recipe->ResultCount);
}

}  // namespace

int ScrapContent(ItemId item) {
    return Content(item, 0);
}

int HandScrap(ItemId item) {
    if (item == ItemId::Scrap || !Items::IsValid(item)) return 0;
    return ScrapContent(item) / (IsComponent(item) ? ComponentDivisor : GearDivisor);
}

}  // namespace OstrelKethra::Shared::Salvage
