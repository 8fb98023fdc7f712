// How each gun is chambered when it is drawn: the action, how long it takes and when its sound plays.
#pragma once

#include <cstdint>
#include <string>

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

enum class RackAction : std::uint8_t { None, Slide, Handle, CoverHandle, Bolt, Cylinder, Breech, Inspect };

namespace DrawRack {

// Seconds that putting an item away and bringing one out take, in third and in first person.
inline constexpr float TpHolster = 0.28f;
inline constexpr float TpDraw = 0.32f;
inline constexpr float FpHolster = 0.16f;
inline constexpr float FpRaise = 0.3f;

RackAction ActionOf(ItemId item);
bool Has(ItemId item);
float Seconds(ItemId item);
// As a fraction of `Seconds`.
float SoundAt(ItemId item);
// The clip group of the rack; empty for an item without one.
std::string SoundOf(ItemId item);

}  // namespace DrawRack
}  // namespace OstrelKethra::Shared
