// Stacking rules over a run of slots, shared by whole inventories and by the parts of an oven.
#pragma once

#include <span>

#include "shared/core/ItemStack.h"

namespace OstrelKethra::Shared::SlotRange {

// Tops up the stacks of the same item, then starts new ones in empty slots. Returns how many did not fit.
int Store(std::span<ItemStack> slots, const ItemStack& stack);
// Moves as many as fit onto one existing stack, and returns how many are left.
int TopUp(ItemStack& slot, int count);
// Takes from the last slot first.
void Take(std::span<ItemStack> slots, ItemId item, int count);
int CountOf(std::span<const ItemStack> slots, ItemId item);

}  // namespace OstrelKethra::Shared::SlotRange
