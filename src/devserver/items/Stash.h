// One inventory together with the rule of what may be put where, and the moves between two of them.
#pragma once

#include <functional>

#include "shared/core/Inventory.h"

namespace OstrelKethra::DevServer {

using namespace Shared;

struct Stash {
    Inventory* Items = nullptr;
    std::function<bool(int slot, ItemId item)> Accepts = [](int, ItemId) { return true; };

    explicit operator bool() const { return Items != nullptr; }

    // Moves as much of `stack` as fits: onto stacks of its kind first, then into empty slots.
    void Absorb(ItemStack& stack) const;
    // Merges, moves or swaps. False when the rules of either side forbid it.
    bool MoveTo(int slot, const Stash& target, int targetSlot) const;
};

}  // namespace OstrelKethra::DevServer
