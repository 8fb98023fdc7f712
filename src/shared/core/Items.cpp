/*
 * Owns the item and recipe tables and answers the lookups over them for crafting, worn armour and
 * card texts. Each table is a static local that the first call fills and later calls share, so the
 * spans, references and pointers handed out stay good while the program runs. `Get` and
 * `LowerName` go through one index check, which turns a bad id into entry 0.
 */
#include "shared/core/Items.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/Math.h"
#include "base/Numbers.h"
#include "base/Utf8.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Inventory.h"
#include "shared/core/Survival.h"
#include "shared/core/catalogue/Catalogue.h"

namespace OstrelKethra::Shared::Items {
namespace {

constexpr float MaxProtection = 0.8f;

std::size_t IndexOf(ItemId id) {
    // An id from the wire may lie past `Count`: 200, for instance, becomes 0 here and does not
    // index beyond the table.
    return IsValid(id) ? static_cast<std::size_t>(id) : 0;
}

}  // namespace

std::span<const ItemDef> Defs() {
    static const Catalogue::ItemTable table = Catalogue::MakeItemTable();
    return table;
}

std::span<const Recipe> Recipes() {
    static const std::vector<Recipe> table = Catalogue::MakeRecipeTable();
    return table;
}

const ItemDef& Get(ItemId id) {
    return Defs()[IndexOf(id)];
}

const Recipe* FindRecipe(int id) {
    // The bound is the constant and not the table's size, so `RecipeCount` has to change together
    // with the recipe table.
    return id >= 0 && id < RecipeCount ? &Recipes()[id] : nullptr;
}

const Recipe* RecipeFor(ItemId result) {
    for (const Recipe& recipe : Recipes()) {
        // Retired recipes are passed over, so an item with nothing but hidden recipes gives null.
        if (!recipe.Hidden && recipe.Result == result) return &recipe;
    }
    return nullptr;
}

int ChargeCapacity(ItemId id) {
    // The flask is not a weapon: its capacity comes from the survival rules, and other ids are
    // left to the magazine table.
    return id == ItemId::WaterBottle ? Survival::FlaskSips : Weapons::MagSize(id);
}

bool FitsWear(ItemId id, int slot) {
    const ItemDef& def = Get(id);
    // Wear slots are numbered by `ArmorSlot`, so slot 1 takes body armour only, and a slot number
    // outside the enum fits nothing.
    return def.Use == ItemUse::Armor && slot == static_cast<int>(def.Slot);
}

float Protection(const Inventory* wear) {
    if (wear == nullptr) return 0.0f;
    float sum = 0.0f;
    for (const ItemStack& stack : wear->Slots) {
        if (!stack.IsEmpty()) sum += Get(stack.Item).Protection;
    }
    // Shares add up plainly before the cap: 0.5 and 0.4 make 0.9, which is cut to 0.8.
    return Min(sum, MaxProtection);
}

std::string_view CategoryName(CraftCategory category) {
    switch (category) {
        case CraftCategory::Tools: return "Инструменты";
        case CraftCategory::Weapons: return "Оружие";
        case CraftCategory::Ammo: return "Патроны";
        case CraftCategory::Resources: return "Ресурсы";
        case CraftCategory::Medical: return "Медицина";
        case CraftCategory::Clothing: return "Одежда";
        default: return "Взрывчатка";
    }
}

std::string_view SlotName(ArmorSlot slot) {
    switch (slot) {
        case ArmorSlot::Head: return "Голова";
        case ArmorSlot::Body: return "Тело";
        case ArmorSlot::Feet: return "Обувь";
        case ArmorSlot::Hands: return "Перчатки";
        default: return "Ноги";
    }
}

const std::string& LowerName(ItemId id) {
    // Filled in table order, so one index serves both tables. Keeping the strings here is what
    // lets the function return a reference.
    static const auto names = [] {
        std::array<std::string, ItemIdCount> lower;
        std::ranges::transform(Defs(), lower.begin(), [](const ItemDef& def) { return Utf8::ToLower(def.Name); });
        return lower;
    }();
    return names[IndexOf(id)];
}

std::string CostText(CostList costs) {
    std::string text;
    for (const ItemCost& cost : costs) {
        // The text is still empty at the first cost, which therefore gets no comma. An empty price
        // gives an empty string.
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", LowerName(cost.Item), cost.Count);
    }
    return text;
}

std::string Num(float value) {
    return FormatNumber(value, "0.##");
}

int ProtectionPercent(const ItemDef& def) {
    return ToInt(def.Protection * 100.0f + 0.5f);
}

}  // namespace OstrelKethra::Shared::Items
