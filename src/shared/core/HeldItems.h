// Which items a player can take in hand.
#pragma once

#include "shared/core/Items.h"

namespace OstrelKethra::Shared::HeldItems {

inline bool Holdable(ItemId item) {
    const ItemUse use = Items::Get(item).Use;
    return use != ItemUse::Resource && use != ItemUse::Armor;
}

// What the hand shows while the item is selected.
inline ItemId Shown(ItemId item) {
    return Holdable(item) ? item : ItemId::None;
}

}  // namespace OstrelKethra::Shared::HeldItems
