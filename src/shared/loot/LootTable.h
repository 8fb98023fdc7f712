// A weighted loot table. The order of its rows and of its random draws is shared with the server.
#pragma once

#include <cstdint>
#include <vector>

namespace OstrelKethra::Shared {

enum class ItemId : std::uint8_t;
struct ItemStack;
class SeededRandom;

struct LootEntry {
    ItemId Item{};
    int Min = 1, Max = 1;  // Both inclusive.
    float Weight = 1.0f;
};

struct LootTable {
    std::vector<LootEntry> Always{};
    std::vector<LootEntry> Pool{};  // Drawn by weight, each row at most once.
    int RollsMin = 1, RollsMax = 1;
    int FlaskWaterMax = 0;  // The most water that a rolled bottle holds.

    std::vector<ItemStack> Roll(SeededRandom& random) const;

    // The item of every row, fixed rows first, repeats kept.
    std::vector<ItemId> Items() const;
};

}  // namespace OstrelKethra::Shared
