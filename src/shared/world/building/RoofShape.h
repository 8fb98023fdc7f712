// The shapes of roofs and gables, which collision and the roof models share. Heights are above the piece's Y, and plan
// positions are relative to its centre.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "shared/world/building/BuildGrid.h"

namespace OstrelKethra::Shared::Build {

inline constexpr float RoofEave = 0.15f;       // The height of any roof at a cell line that it falls towards.
inline constexpr float RoofOverhang = 0.375f;  // How far such a side reaches past the cell.
inline constexpr float RoofSlope = 0.33333334f;
inline constexpr float RoofTop = 1.15f;

// A flat roof is a shallow hip roof that falls only towards its free sides. `joined` is `Structure::Join`: a bit for
// each side that meets another roof, in the order of `DeckEdge`, then a bit for each corner that needs special care.
inline constexpr int RoofCorners = 4;

constexpr GridCell RoofCorner(int corner) {
    return {(corner & 1) != 0 ? -1 : 1, (corner & 2) != 0 ? -1 : 1};
}
constexpr int RoofCornerBit(int corner) {
    return 16 << corner;
}
constexpr int RoofSideBit(int signX, int signZ) {
    if (signX != 0) return signX > 0 ? 1 : 2;
    return signZ > 0 ? 4 : 8;
}
constexpr bool SideJoined(int joined, int side) {
    return (joined & (1 << side)) != 0;
}
constexpr bool BothSides(int joined, int corner) {
    const int sides = RoofSideBit(RoofCorner(corner).X, 0) | RoofSideBit(0, RoofCorner(corner).Z);
    return (joined & sides) == sides;
}
// An inner corner, where the slopes of the two neighbours meet.
constexpr bool RoofValley(int joined, int corner) {
    return (joined & RoofCornerBit(corner)) != 0 && BothSides(joined, corner);
}
// A corner whose overhang is cut off to make room for a diagonal neighbour.
constexpr bool RoofMitre(int joined, int corner) {
    return (joined & RoofCornerBit(corner)) != 0 && !BothSides(joined, corner);
}
PlanVec RoofCornerSigns(int corner);

// Counter-clockwise.
std::vector<PlanVec> RoofOutline(StructureKind kind, int edge, int joined);
float RoofHeight(StructureKind kind, int edge, int joined, PlanVec offset);
// The part of a convex polygon where dot(normal, point) <= limit. It may have fewer than three corners.
std::vector<PlanVec> ClipPoly(std::span<const PlanVec> poly, PlanVec normal, float limit);

// A pitched roof rises towards its facing; a hip rises to the right as well.
inline constexpr float PitchRise = 1.5f;
inline constexpr float PitchSlope = 0.5f;
inline constexpr float PitchSheet = 0.07f;  // The thickness of the covering.

struct PitchAxes {
    PlanVec Forward;
    PlanVec Right;
};

// A rectangle to the right of a facing (R) and along it (F).
struct FacingRect {
    float R0 = 0.0f, R1 = 0.0f;
    float F0 = 0.0f, F1 = 0.0f;
};

inline PitchAxes PitchFrame(int facing) {
    return {FacingDir(facing), RightOf(FacingDir(facing))};
}
inline PlanVec PitchLocal(int facing, float right, float forward) {
    return FacingOffset(facing, right, forward);
}
FacingRect PitchExtent(StructureKind kind);
float PitchCover(StructureKind kind, int facing, PlanVec offset);
// Whether that side of the cell is a low side of the roof.
bool PitchEave(StructureKind kind, int facing, int side);

inline constexpr float GableGap = 0.005f;         // Between a gable's top and the covering above it.
inline constexpr float GableFoot = -0.01999998f;  // Reaches down to the top of the wall below.
inline constexpr std::uint8_t GableFlip = 1;      // In `Structure::Lock`: it rises against its edge's axis.

inline bool GableFlipped(const Structure& gable) {
    return (gable.Lock & GableFlip) != 0;
}
float GableTop(bool flipped, float along);

}  // namespace OstrelKethra::Shared::Build
