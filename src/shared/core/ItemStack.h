// The contents of one inventory slot.
#pragma once

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

struct ItemStack {
    ItemId Item = ItemId::None;
    int Count = 0;
    int Ammo = 0;               // Rounds in a gun's magazine, or sips in a flask.
    ItemId Mod = ItemId::None;  // The sight fitted to a gun.
    int Worn = 0;               // Uses spent of an item that wears out.

    constexpr bool IsEmpty() const { return Item == ItemId::None || Count < 1; }
    constexpr bool Holds(ItemId item) const { return !IsEmpty() && Item == item; }

    // Takes up to `count` items out and returns how many that was. An emptied slot keeps none of its old state.
    constexpr int Take(int count) {
        const int taken = count < Count ? count : Count;
        Count -= taken;
        if (Count < 1) *this = {};
        return taken;
    }

    bool operator==(const ItemStack&) const = default;
};

}  // namespace OstrelKethra::Shared
