// How the figure stands, walks, swims, sits and lies, and how it holds each class of item.
#pragma once

#include <optional>

#include "Figure.h"
#include "shared/combat/hits/HitBody.h"

namespace OstrelKethra::HitTable {

using Shared::HitBase;
using Shared::HitHold;

// Without a `phase` (0..1), a moving figure is caught in the middle of its cycle's travel.
Posture PostureOf(HitBase base, HitHold hold, float aimPitch, std::optional<float> phase);
// The point that is placed on the seat or at the water's surface; zero for the other bases.
Vec3 AnchorOf(HitBase base);

}  // namespace OstrelKethra::HitTable
