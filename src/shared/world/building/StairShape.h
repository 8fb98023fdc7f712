// The steps of each kind of stairs, which collision and the stair models share.
#pragma once

#include <span>

#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

// One step: a column from the floor up to Top, to the right of the stairs' facing (R) and along it (F).
struct StairBox {
    float R0 = 0.0f, R1 = 0.0f;
    float F0 = 0.0f, F1 = 0.0f;
    float Top = 0.0f;
};

namespace Build {

inline constexpr int StairSteps = 8;  // To a storey.
inline constexpr float StairHalfWidth = 1.3f;

// From the lowest step to the highest.
std::span<const StairBox> StairShape(StructureKind kind);

}  // namespace Build
}  // namespace OstrelKethra::Shared
