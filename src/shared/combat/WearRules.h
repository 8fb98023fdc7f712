// What worn boots and gloves do: softer landings, protection from sharp ground and a gathering bonus.
#pragma once

#include <cstdint>
#include <string>

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

class Inventory;
enum class ArmorSlot : std::uint8_t;

namespace WearRules {

inline constexpr float SafeLandingSpeed = 11.0f;
inline constexpr float FallDamagePerSpeed = 9.0f;  // Per m/s above the safe speed.

// The item in a wear slot; `None` without an inventory or for an empty slot.
ItemId Worn(const Inventory* wear, ArmorSlot slot);

float FallReduction(ItemId feet);
float FallDamage(float landingSpeed, ItemId feet);
bool ProtectsFromSharpGround(ItemId feet);

float GatherBonus(ItemId hands);
// `carry` keeps the fraction of a unit between gathers, so that a small bonus still pays out over time.
int GatherYield(int count, float bonus, float& carry);

// The tail of the item's stats line, comma included; empty for an item without an effect.
std::string EffectText(ItemId item);

}  // namespace WearRules
}  // namespace OstrelKethra::Shared
