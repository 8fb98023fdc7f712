// Learning a recipe at a workbench: what can be researched, for how much and for how long.
#pragma once

#include <cstdint>
#include <span>

#include "shared/core/Recipe.h"

namespace OstrelKethra::Shared {

enum class ResearchMode : std::uint8_t {
    Item,    // The player gives up one of the item.
    Scheme,  // No item, but a higher price.
};

namespace Research {

inline constexpr ItemId Currency = ItemId::Scrap;
inline constexpr int SchemeMultiplier = 2;

// Ore veins give scrap too, so that research does not depend on loot alone.
inline constexpr float ScrapChancePerHit = 0.15f;
inline constexpr int ScrapPerHit = 1;
inline constexpr int ScrapOnBreak = 3;

inline bool IsResearchable(const Recipe& recipe) {
    return recipe.Tier >= 1 && !recipe.Hidden;
}
int BaseCost(const Recipe& recipe);
int Cost(const Recipe& recipe, ResearchMode mode);
float Seconds(const Recipe& recipe);

// Null for an item that has nothing to research.
const Recipe* ForItem(ItemId item);
// Every researchable recipe, by tier, then category, then id.
std::span<const Recipe* const> List();

}  // namespace Research
}  // namespace OstrelKethra::Shared
