/*
 * Adds, removes and counts items across a span of slots, changing the caller's slots in place.
 */
#include "shared/core/SlotRange.h"

#include "base/Math.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Shared::SlotRange {

int Store(std::span<ItemStack> slots, const ItemStack& stack) {
    // The whole stack is copied, so a newly started slot also keeps the fields besides the count.
    const ItemStack source = stack;  // The caller's stack may be one of these slots.
    int left = source.Count;
    for (ItemStack& slot : slots) {
        if (slot.Holds(source.Item)) left = TopUp(slot, left);
    }
    for (ItemStack& slot : slots) {
        if (left < 1) break;
        if (!slot.IsEmpty()) continue;
        slot = source;
        slot.Count = Min(left, Items::Get(source.Item).Stack);
        left -= slot.Count;
    }
    return left;
}

// Does not compare items, so the caller must. With a limit of 100, adding 25 to 90 moves 10 and
// returns 15. An overfull slot moves nothing.
int TopUp(ItemStack& slot, int count) {
    const int moved = Max(0, Min(count, Items::Get(slot.Item).Stack - slot.Count));
    slot.Count += moved;
    return count - moved;
}

// Stops quietly when the slots run out, so check CountOf first if the full amount matters.
void Take(std::span<ItemStack> slots, ItemId item, int count) {
    for (auto slot = slots.rbegin(); slot != slots.rend() && count > 0; ++slot) {
        if (slot->Item == item) count -= slot->Take(count);
    }
}

int CountOf(std::span<const ItemStack> slots, ItemId item) {
    int count = 0;
    for (const ItemStack& slot : slots) {
        if (slot.Item == item) count += slot.Count;
    }
    return count;
}

}  // namespace OstrelKethra::Shared::SlotRange
