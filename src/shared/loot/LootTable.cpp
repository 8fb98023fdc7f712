/*
 * Rolls item stacks from a table by weighted draws without replacement. Roll makes the fixed rows
 * first, then draws how many rolls there are, and for each roll picks a row not yet drawn and
 * sizes its stack. All random values come from the caller's generator, so the draws must keep
 * their order for equal seeds to give equal loot.
 */
#include "shared/loot/LootTable.h"

#include <optional>

#include "shared/combat/Weapons.h"
#include "shared/core/ItemStack.h"
#include "shared/world/SeededRandom.h"

namespace OstrelKethra::Shared {
namespace {

// The upper bound of NextBetween is exclusive, hence each + 1. A firearm starts with at most half
// a magazine, rounded down.
ItemStack Make(const LootEntry& row, int flaskWaterMax, SeededRandom& random) {
    ItemStack stack{row.Item, random.NextBetween(row.Min, row.Max + 1)};
    if (row.Item == ItemId::WaterBottle) {
        stack.Ammo = random.NextBetween(0, flaskWaterMax + 1);
    } else if (Weapons::IsFirearm(row.Item)) {
        stack.Ammo = random.NextBetween(0, Weapons::MagSize(row.Item) / 2 + 1);
    }
    return stack;
}

float WeightLeft(const std::vector<LootEntry>& pool, const std::vector<bool>& drawn) {
    float total = 0.0f;
    for (std::size_t row = 0; row < pool.size(); ++row) {
        if (!drawn[row]) total += pool[row].Weight;
    }
    return total;
}

// Rounding can carry the selector past every row; the last one then takes it, unless it is drawn already.
std::optional<std::size_t> RowAt(const std::vector<LootEntry>& pool, const std::vector<bool>& drawn, float selector) {
    // With weights 10, 9 and 9 left, a selector of 15 falls to 5 at the first row and to -4 at the
    // second, which is taken.
    for (std::size_t row = 0; row < pool.size(); ++row) {
        if (drawn[row]) continue;
        selector -= pool[row].Weight;
        if (selector <= 0.0f || row + 1 == pool.size()) return row;
    }
    return std::nullopt;
}

}  // namespace

std::vector<ItemStack> LootTable::Roll(SeededRandom& random) const {
    std::vector<ItemStack> stacks;
    for (const LootEntry& row : Always) stacks.push_back(Make(row, FlaskWaterMax, random));

    std::vector<bool> drawn(Pool.size());
    for (int rolls = random.NextBetween(RollsMin, RollsMax + 1); rolls > 0; --rolls) {
        const float total = WeightLeft(Pool, drawn);
        // Ends the rolls early once the pool is used up or has no weight left.
        if (total <= 0.0f) break;
        if (const auto row = RowAt(Pool, drawn, total * static_cast<float>(random.NextUnit()))) {
            drawn[*row] = true;
            stacks.push_back(Make(Pool[*row], FlaskWaterMax, random));
        }
    }
    return stacks;
}

std::vector<ItemId> LootTable::Items() const {
    std::vector<ItemId> items;
    for (const LootEntry& row : Always) items.push_back(row.Item);
    for (const LootEntry& row : Pool) items.push_back(row.Item);
    return items;
}

}  // namespace OstrelKethra::Shared
