#include "screens/items/IconsAhead.h"

#include "base/EnumNames.h"
#include "icons/IconKeys.h"
#include "shared/core/Items.h"
#include "shared/world/building/BuildMenu.h"

namespace OstrelKethra::Client::IconsAhead {

namespace {

// The crafting panel opens on the first category, the build picker on the first; the player looks through the
// picker's second (the walls) long before the rest of either.
constexpr int FirstRecipeTabs = 1;
constexpr int FirstBuildTabs = 2;

void AddRecipes(std::vector<std::string>& keys, std::span<const CraftCategory> categories) {
    for (const CraftCategory category : categories) {
        for (const Recipe& recipe : Items::Recipes()) {
            if (recipe.Category == category && !recipe.Hidden) keys.push_back(IconModels::Key(recipe.Result));
        }
    }
}

void AddBuildCards(std::vector<std::string>& keys, std::span<const BuildMenu::Category> categories) {
    for (const BuildMenu::Category& category : categories) {
        for (const StructureKind kind : category.Kinds) keys.push_back(IconModels::Key(kind));
    }
}

}  // namespace

std::vector<std::string> Keys(const Inventory& pack) {
    std::vector<std::string> keys;
    for (const ItemStack& stack : pack.Slots) {
        if (!stack.IsEmpty()) keys.push_back(IconModels::Key(stack.Item));
    }
    const std::span<const CraftCategory> tabs = EnumValues<CraftCategory>();
    const std::span<const BuildMenu::Category> cards = BuildMenu::Categories();
    AddRecipes(keys, tabs.first(FirstRecipeTabs));
    AddBuildCards(keys, cards.first(FirstBuildTabs));
    AddBuildCards(keys, cards.subspan(FirstBuildTabs));
    AddRecipes(keys, tabs.subspan(FirstRecipeTabs));
    return keys;
}

}  // namespace OstrelKethra::Client::IconsAhead
