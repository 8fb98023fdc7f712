/*
 * Fills an inventory's slots from a loose stack, or moves one slot's stack to another inventory,
 * asking the receiving side's Accepts before anything lands there.
 */
#include "devserver/items/Stash.h"

#include <utility>

#include "base/Math.h"
#include "shared/core/Items.h"

namespace OstrelKethra::DevServer {
namespace {

void TopUp(ItemStack& target, ItemStack& source) {
    // With a limit of 100 and 90 in the target, at most 10 move; Max keeps an overfull target from
    // asking for a negative amount.
    target.Count += source.Take(Max(0, Items::Get(target.Item).Stack - target.Count));
}

}  // namespace

void Stash::Absorb(ItemStack& stack) const {
    for (int slot = 0; slot < Items->Size() && !stack.IsEmpty(); ++slot) {
        if (Items->Slots[slot].Holds(stack.Item) && Accepts(slot, stack.Item)) TopUp(Items->Slots[slot], stack);
    }
    for (int slot = 0; slot < Items->Size() && !stack.IsEmpty(); ++slot) {
        if (Items->Slots[slot].IsEmpty() && Accepts(slot, stack.Item)) Items->Slots[slot] = std::exchange(stack, {});
    }
}

bool Stash::MoveTo(int slot, const Stash& target, int targetSlot) const {
    ItemStack &source = Items->Slots[slot], &destination = target.Items->Slots[targetSlot];
    if (&source == &destination) return true;
    if (!target.Accepts(targetSlot, source.Item)) return false;
    // A partial merge still counts as success. A full stack of the same item falls through and
    // trades places instead.
    if (destination.Holds(source.Item) && destination.Count < Items::Get(source.Item).Stack) {
        TopUp(destination, source);
        return true;
    }
    if (!destination.IsEmpty() && !Accepts(slot, destination.Item)) return false;
    std::swap(source, destination);
    return true;
}

}  // namespace OstrelKethra::DevServer
