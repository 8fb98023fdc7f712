// The catalogue of items and recipes. Client and server check crafting against the same tables, which are built on
// first use and never change.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shared/core/ItemDef.h"
#include "shared/core/Recipe.h"

namespace OstrelKethra::Shared {

class Inventory;

namespace Items {

inline constexpr int WearSlots = 5;
inline constexpr int RecipeCount = 70;

// Indexed by item id; entry 0 is the nameless `None`.
std::span<const ItemDef> Defs();
// Every real item, in id order.
inline std::span<const ItemDef> All() {
    return Defs().subspan(1);
}
// Indexed by recipe id.
std::span<const Recipe> Recipes();

// The `None` definition for an id that names no item.
const ItemDef& Get(ItemId id);
constexpr bool IsValid(ItemId id) {
    return id != ItemId::None && id < ItemId::Count;
}
// Null for an id that names no recipe.
const Recipe* FindRecipe(int id);
// The first recipe on offer that makes the item, or null.
const Recipe* RecipeFor(ItemId result);

// Rounds in a full magazine, or sips in a full flask.
int ChargeCapacity(ItemId id);
bool FitsWear(ItemId id, int slot);
// Share of damage that the worn items absorb together.
float Protection(const Inventory* wear);

std::string_view CategoryName(CraftCategory category);
std::string_view SlotName(ArmorSlot slot);
// The item's name as it reads inside a sentence.
const std::string& LowerName(ItemId id);
// Reads like "дерево 60, камень 40".
std::string CostText(CostList costs);
// At most two decimals, without trailing zeros.
std::string Num(float value);
int ProtectionPercent(const ItemDef& def);
// The one-line summary of the item card.
std::string StatsText(const ItemDef& def);

}  // namespace Items
}  // namespace OstrelKethra::Shared
