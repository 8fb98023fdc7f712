// The headstone that keeps what a dead player carried: the pack slot for slot, then the worn items.
#pragma once

#include <span>

#include "shared/core/Inventory.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Shared::Graves {

inline constexpr int WearOffset = Inventory::PlayerSlots;
inline constexpr int Slots = WearOffset + Items::WearSlots;
inline constexpr float Lifetime = 300.0f;  // Seconds.

// The headstone, in metres.
inline constexpr float Width = 0.56f;
inline constexpr float Height = 0.78f;
inline constexpr float Thickness = 0.09f;
inline constexpr float BaseDepth = 0.26f;
inline constexpr float BaseHeight = 0.08f;
inline constexpr float LeanDegrees = 5.0f;

constexpr bool IsWearSlot(int slot) {
    return slot >= WearOffset && slot < Slots;
}
constexpr bool IsHotbarSlot(int slot) {
    return slot >= 0 && slot < Inventory::HotbarSlots;
}

// `extra` goes into the pack's part of the grave as far as there is room; the rest is lost.
Inventory Pack(const Inventory& pack, const Inventory& wear, std::span<const ItemStack> extra = {});

}  // namespace OstrelKethra::Shared::Graves
