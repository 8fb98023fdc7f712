/*
 * Maps each gun to a fixed list of slots and works out from a stack which of them are taken. A
 * slot's index is its position in the list that `Of` returns, and `Filled` and `FilledCount` use
 * the same numbering.
 */
#include "shared/core/AttachSlots.h"

namespace OstrelKethra::Shared::AttachSlots {

std::span<const AttachSlot> Of(ItemId item) {
    // Static, because the returned span only points at these arrays and has to stay valid after
    // the call.
    static constexpr AttachSlot FullSet[] = {AttachSlot::Sight, AttachSlot::Muzzle, AttachSlot::Under};
    static constexpr AttachSlot SightAndMuzzle[] = {AttachSlot::Sight, AttachSlot::Muzzle};
    static constexpr AttachSlot MuzzleOnly[] = {AttachSlot::Muzzle};
    static constexpr AttachSlot SightOnly[] = {AttachSlot::Sight};
    switch (item) {
        case ItemId::AssaultRifle:
        case ItemId::Smg:
        case ItemId::DrumSmg: return FullSet;
        case ItemId::MachineGun:
        case ItemId::Rifle: return SightAndMuzzle;
        case ItemId::Pistol:
        case ItemId::HeavyPistol: return MuzzleOnly;
        case ItemId::Crossbow: return SightOnly;
        default: return {};
    }
}

// An item without slots has a count of 0, so any index fails the range test before the list is
// read. For a rifle with a `Mod`, index 0 is true and index 1 false.
bool Filled(const ItemStack& stack, int index) {
    if (index < 0 || index >= Count(stack.Item) || stack.IsEmpty()) return false;
    return Of(stack.Item)[index] == AttachSlot::Sight && stack.Mod != ItemId::None;
}

int FilledCount(const ItemStack& stack) {
    int filled = 0;
    for (int index = 0; index < Count(stack.Item); ++index) filled += Filled(stack, index) ? 1 : 0;
    return filled;
}

std::string_view Name(AttachSlot slot) {
    if (slot == AttachSlot::Sight) return "прицел";
    return slot == AttachSlot::Muzzle ? "дуло" : "подствольник";
}

}  // namespace OstrelKethra::Shared::AttachSlots
