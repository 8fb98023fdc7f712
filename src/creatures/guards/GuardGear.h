// The outfit of a guard shown in the plain suit: a gas-masked helmet, a plate carrier with pouches and a tank, and
// leg armour, as three gear definitions of procedural pieces. The suit and some pieces take the guard's shade.
#pragma once

#include <array>

#include "avatar/gear/GearDef.h"
#include "platform/math/Color.h"

namespace OstrelKethra::Client::GuardGear {

using Outfit = std::array<GearDef, 3>;  // Head, body, legs.

// Body regions that each piece covers.
constexpr int HeadHide = 8193;  // Head and hair.
constexpr int BodyHide = 2052;  // Torso and tops.
constexpr int LegsHide = 1416;  // Hips, upper and lower legs, bottoms.

Outfit Build(Color shade);

}  // namespace OstrelKethra::Client::GuardGear
