// One square of the building grid.
#pragma once

#include "base/Math.h"
#include "shared/world/Plan.h"

namespace OstrelKethra::Shared {

struct GridCell {
    static constexpr float Size = 3.0f;

    int X = 0;
    int Z = 0;

    // The corner with the lowest x and z.
    constexpr PlanVec Origin() const { return {static_cast<float>(X) * Size, static_cast<float>(Z) * Size}; }
    constexpr PlanVec Centre() const {
        return {(static_cast<float>(X) + 0.5f) * Size, (static_cast<float>(Z) + 0.5f) * Size};
    }
    constexpr PlanRect Bounds() const { return {Origin().X, Origin().X + Size, Origin().Z, Origin().Z + Size}; }
    // Where a point lies in the cell, from 0 to 1 along each axis.
    constexpr PlanVec ShareOf(PlanVec point) const {
        return {point.X / Size - static_cast<float>(X), point.Z / Size - static_cast<float>(Z)};
    }

    // Wraps, since cells come from the wire.
    constexpr GridCell operator+(GridCell step) const { return {WrapAdd(X, step.X), WrapAdd(Z, step.Z)}; }
    bool operator==(const GridCell&) const = default;
};

// The steps to a cell itself and to its eight neighbours, in the order that settles ties.
inline constexpr GridCell CellBlock[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

}  // namespace OstrelKethra::Shared
