// The attachment slots that a gun shows. Only a sight can be fitted; the other slots are always empty.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shared/core/ItemStack.h"

namespace OstrelKethra::Shared {

enum class AttachSlot : std::uint8_t { Sight, Muzzle, Under };

namespace AttachSlots {

std::span<const AttachSlot> Of(ItemId item);
inline int Count(ItemId item) {
    return static_cast<int>(Of(item).size());
}
bool Filled(const ItemStack& stack, int index);
int FilledCount(const ItemStack& stack);
std::string_view Name(AttachSlot slot);

}  // namespace AttachSlots
}  // namespace OstrelKethra::Shared
