#include "shared/core/Graves.h"

#include <algorithm>

#include "shared/core/SlotRange.h"

namespace OstrelKethra::Shared::Graves {
namespace {

// The rest of the stack goes whole into the first empty slot, even when a partial stack lies further on.
void Stow(std::span<ItemStack> slots, ItemStack stack) {
    for (ItemStack& slot : slots) {
        if (stack.IsEmpty()) return;
        if (slot.IsEmpty()) {
            slot = stack;
            return;
        }
        if (slot.Item == stack.Item) stack.Count = SlotRange::TopUp(slot, stack.Count);
    }
}

}  // namespace

Inventory Pack(const Inventory& pack, const Inventory& wear, std::span<const ItemStack> extra) {
    Inventory grave(Slots);
    std::copy_n(pack.Slots.begin(), std::min(pack.Size(), WearOffset), grave.Slots.begin());
    std::copy_n(wear.Slots.begin(), std::min(wear.Size(), Items::WearSlots), grave.Slots.begin() + WearOffset);
    for (const ItemStack& stack : extra) Stow(std::span(grave.Slots).first(WearOffset), stack);
    return grave;
}

}  // namespace OstrelKethra::Shared::Graves
