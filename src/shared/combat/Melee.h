// How each item is swung, and which tools burn fuel.
#pragma once

#include <cstdint>

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

enum class ItemUse : std::uint8_t;

enum class SwingStyle : std::uint8_t { Punch, Bash, Chop, Pick, Tap, Slash, Heavy, Thrust, Overhead, Stab, Saw };

namespace Melee {

inline constexpr int FuelTicks = 6;

// Anything that is not a tool or a melee weapon is swung like a bare fist.
SwingStyle StyleOf(ItemId item);
// Seconds from the start of a swing to its blow.
float Windup(ItemId item);
// Whether an item of this use lands a blow when swung.
bool Strikes(ItemUse use);
// Whether the tool cuts while held instead of swinging.
bool Continuous(ItemId item);
// `None` for a tool that needs no fuel.
ItemId FuelOf(ItemId item);

}  // namespace Melee
}  // namespace OstrelKethra::Shared
