#include "screens/items/FirstScreenIcons.h"

#include <algorithm>

#include "icons/IconKeys.h"
#include "icons/Icons.h"
#include "screens/items/ItemPick.h"
#include "shared/core/Items.h"
#include "shared/world/building/BuildMenu.h"

namespace OstrelKethra::Client {
namespace {

// The picker opens on the foundations, and the walls come next, long before the rest.
constexpr int FirstBuildTabs = 2;

class KeyList {
public:
    template <typename Subject>
    void Add(Subject subject) {
        std::string key = IconModels::Key(subject);
        if (std::ranges::find(_keys, key) == _keys.end()) _keys.push_back(std::move(key));
    }

    std::vector<std::string> Take() { return std::move(_keys); }

private:
    std::vector<std::string> _keys;
};

// The tiles of the category that the workbench opens on, and what its first recipe costs.
void AddFirstRecipes(KeyList& keys) {
    const CraftCategory first = BenchChoice{}.Category;
    const Recipe* chosen = nullptr;
    for (const Recipe& recipe : Items::Recipes()) {
        if (recipe.Category != first || recipe.Hidden) continue;
        keys.Add(recipe.Result);
        if (!chosen) chosen = &recipe;
    }
    if (!chosen) return;
    for (const ItemCost& cost : chosen->Costs) keys.Add(cost.Item);
}

void AddFirstBuildTabs(KeyList& keys) {
    const auto categories = BuildMenu::Categories();
    for (const BuildMenu::Category& category :
         categories.first(std::min<std::size_t>(FirstBuildTabs, categories.size()))) {
        for (const StructureKind kind : category.Kinds) keys.Add(kind);
    }
}

}  // namespace

std::vector<std::string> FirstScreenIcons::ScreenKeys() {
    KeyList keys;
    AddFirstRecipes(keys);
    AddFirstBuildTabs(keys);
    return keys.Take();
}

std::vector<std::string> FirstScreenIcons::PackKeys(const Inventory& pack) {
    KeyList keys;
    for (const ItemStack& stack : pack.Slots) {
        if (!stack.IsEmpty()) keys.Add(stack.Item);
    }
    return keys.Take();
}

void FirstScreenIcons::OnWorldEntered() {
    _screensAsked = _packAsked = false;
}

// Not before the world's first frame has been drawn, so that the icons of the hotbar, which it asks for to be drawn,
// come before every one of these.
void FirstScreenIcons::Step(const Inventory& pack) {
    if (!_screensAsked) {
        Icons::RenderAhead(ScreenKeys());
        _screensAsked = true;
    }
    if (_packAsked || std::ranges::all_of(pack.Slots, &ItemStack::IsEmpty)) return;
    Icons::RenderAhead(PackKeys(pack));
    _packAsked = true;
}

}  // namespace OstrelKethra::Client
