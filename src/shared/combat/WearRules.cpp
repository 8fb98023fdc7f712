/*
 * Turns the item worn on the feet or hands into fall damage, ground protection, a gathering bonus
 * and a line of text. The functions keep no state of their own: a caller finds the item with
 * `Worn` and passes its id on, while the fraction left over by `GatherYield` lives with the
 * caller. `EffectText` reads the same two switches as the rules, so the shown percentages follow
 * any change to them.
 */
#include "shared/combat/WearRules.h"

#include <cmath>

#include "base/Math.h"
#include "shared/core/Inventory.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Shared::WearRules {
namespace {

constexpr float YieldRounding = 0.0001f;  // Keeps a total of 10.99999 from losing a unit.

// Rounds instead of cutting off, since a share such as 0.03 times 100 can land just under the
// whole number.
std::string Percent(float share) {
    return std::to_string(RoundToInt(share * 100.0f)) + "%";
}

}  // namespace

// The slot's value is its index in the inventory, so one past the end of a shorter inventory reads
// as empty.
ItemId Worn(const Inventory* wear, ArmorSlot slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (!wear || index >= wear->Slots.size() || wear->Slots[index].IsEmpty()) return ItemId::None;
    return wear->Slots[index].Item;
}

float FallReduction(ItemId feet) {
    switch (feet) {
        case ItemId::FootWraps: return 0.15f;
        case ItemId::LeatherBoots: return 0.30f;
        case ItemId::MilitaryBoots: return 0.45f;
        default: return 0.0f;
    }
}

// Only the speed above the safe limit hurts: landing at 15 m/s in leather boots gives (15 - 11) *
// 9 * 0.7 = 25.2.
float FallDamage(float landingSpeed, ItemId feet) {
    if (landingSpeed <= SafeLandingSpeed) return 0.0f;
    return (landingSpeed - SafeLandingSpeed) * FallDamagePerSpeed * (1.0f - FallReduction(feet));
}

bool ProtectsFromSharpGround(ItemId feet) {
    const ItemDef& item = Items::Get(feet);
    return item.Use == ItemUse::Armor && item.Slot == ArmorSlot::Feet;
}

float GatherBonus(ItemId hands) {
    switch (hands) {
        case ItemId::HandWraps: return 0.03f;
        case ItemId::LeatherGloves: return 0.05f;
        case ItemId::TacticalGloves: return 0.06f;
        default: return 0.0f;
    }
}

// With a bonus of 0.05 and no carry, 10 units total 10.5: 10 are paid and 0.5 is carried, so the
// next 10 reach 11. Without a bonus the carry stays as it was.
int GatherYield(int count, float bonus, float& carry) {
    if (count < 1 || bonus <= 0.0f) return count;
    const float total = (1.0f + bonus) * static_cast<float>(count) + carry;
    const int yield = FloorToInt(total + YieldRounding);
    // The rounding can pay a unit slightly early, which would leave a tiny negative carry.
    carry = Max(0.0f, total - static_cast<float>(yield));
    return yield;
}

std::string EffectText(ItemId item) {
    if (const float reduction = FallReduction(item); reduction > 0.0f)
        return ", урон от падения −" + Percent(reduction);
    if (const float bonus = GatherBonus(item); bonus > 0.0f) return ", добыча +" + Percent(bonus);
    return {};
}

}  // namespace OstrelKethra::Shared::WearRules
