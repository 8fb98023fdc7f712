/*
 * Prices and times research by the tier of a recipe and lists the recipes open to it. The list is
 * built once and points into the static table of `Items::Recipes`, so it owns no recipes.
 */
#include "shared/core/Research.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "shared/core/Items.h"

namespace OstrelKethra::Shared::Research {
namespace {

constexpr int TopTier = 3;
constexpr std::array<int, TopTier + 1> CostByTier = {0, 10, 30, 75};
constexpr float BaseSeconds = 3.0f;
constexpr float SecondsPerTier = 2.0f;

std::vector<const Recipe*> BuildList() {
    std::vector<const Recipe*> list;
    for (const Recipe& recipe : Items::Recipes()) {
        if (IsResearchable(recipe)) list.push_back(&recipe);
    }
    // Orders by tier, then category, then id, so recipes of one tier stay grouped by category.
    std::ranges::sort(list, {},
                      [](const Recipe* recipe) { return std::tuple(recipe->Tier, recipe->Category, recipe->Id); });
    return list;
}

}  // namespace

int BaseCost(const Recipe& recipe) {
    return CostByTier[std::clamp(recipe.Tier, 0, TopTier)];
}

int Cost(const Recipe& recipe, ResearchMode mode) {
    return BaseCost(recipe) * (mode == ResearchMode::Scheme ? SchemeMultiplier : 1);
}

float Seconds(const Recipe& recipe) {
    // Unlike the cost, the time counts tier 0 as tier 1: 3 + 2 = 5 seconds. Tier 3 takes 3 + 6 =
    // 9.
    return BaseSeconds + SecondsPerTier * static_cast<float>(std::clamp(recipe.Tier, 1, TopTier));
}

const Recipe* ForItem(ItemId item) {
    for (const Recipe& recipe : Items::Recipes()) {
        if (recipe.Result == item && IsResearchable(recipe)) return &recipe;
    }
    return nullptr;
}

std::span<const Recipe* const> List() {
    static const std::vector<const Recipe*> list = BuildList();
    return list;
}

}  // namespace OstrelKethra::Shared::Research
