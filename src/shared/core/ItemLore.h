// The explanations on the item card: what an item is, where it comes from and what it is for. They are worked out from
// the rule tables on every call, so the card cannot disagree with the game.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

struct LootTable;

struct LoreLine {
    std::string Head;
    std::string Text;

    bool operator==(const LoreLine&) const = default;
};

namespace ItemLore {

struct LootSource {
    std::string_view Name;
    const LootTable& Table;
};

// What every player has after spawning.
inline constexpr ItemId StartingKit[] = {ItemId::Rock, ItemId::StoneHatchet};

std::string Kind(ItemId item);
std::vector<LoreLine> Sources(ItemId item);
std::vector<LoreLine> Uses(ItemId item);

bool IsAmmo(ItemId item);
std::vector<LootSource> LootSources();
// How often the table gives the item, in a word; nothing when it never does.
std::optional<std::string_view> Chance(const LootTable& table, ItemId item);
// Joins up to `most` texts with commas, and says how many more there are.
std::string List(std::span<const std::string> texts, std::size_t most = std::dynamic_extent);

}  // namespace ItemLore
}  // namespace OstrelKethra::Shared
