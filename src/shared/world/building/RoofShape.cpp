/*
 * Computes the plan outlines and surface heights of flat, pitched and hip roofs, and the top line
 * of the gables under them. Flat roofs depend on the `joined` bits: a free side slopes down and
 * overhangs, while a joined side runs on level with the cell line. Pitched roofs depend on their
 * facing instead. The functions keep no state, and outlines and heights must follow the same rules
 * for a roof to fit its neighbours.
 */
#include "shared/world/building/RoofShape.h"

#include <algorithm>

#include "base/Math.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Shared::Build {
namespace {

constexpr float ClipTolerance = 1e-5f;
// The inner radius of an equilateral triangle with sides of 3 (0.8660254) plus `RoofOverhang`
// (0.375). It has to be changed by hand along with them.
constexpr float TriEaveR = 1.2410254f;  // From a triangle's centre to the tip of a side's overhang.

float Cross(PlanVec first, PlanVec second) {
    return first.X * second.Z - second.X * first.Z;
}

std::vector<PlanVec> CounterClockwise(std::vector<PlanVec> poly) {
    // Twice the signed area; a negative sum means that the corners run clockwise.
    float area = 0.0f;
    for (std::size_t index = 0; index < poly.size(); ++index)
        area += Cross(poly[index], poly[(index + 1) % poly.size()]);
    if (area < 0.0f) std::ranges::reverse(poly);
    return poly;
}

std::vector<PlanVec> SquareOutline(int joined) {
    const auto reach = [=](int side) { return SideJoined(joined, side) ? HalfCell : HalfCell + RoofOverhang; };
    const PlanRect rect{-reach(1), reach(0), -reach(3), reach(2)};
    std::vector<PlanVec> outline = {{rect.X0, rect.Z0}, {rect.X1, rect.Z0}, {rect.X1, rect.Z1}, {rect.X0, rect.Z1}};
    for (int corner = 0; corner < RoofCorners; ++corner) {
        // The cut runs diagonally through the cell's own corner, where 1.5 + 1.5 = 3. With one
        // side joined, the outline's corner at (1.5, 1.875) gives way to (1.5, 1.5) and (1.125,
        // 1.875).
        if (RoofMitre(joined, corner)) outline = ClipPoly(outline, RoofCornerSigns(corner), Cell);
    }
    return outline;
}

// Each corner is where the lines of two neighbouring sides cross.
std::vector<PlanVec> TriangleOutline(StructureKind kind, int edge, int joined) {
    const auto reach = [=](int side) { return SideJoined(joined, side) ? TriInR : TriEaveR; };
    const PerSide<DeckSide> sides = DeckEdges(kind, {}, edge);
    std::vector<PlanVec> outline;
    for (int side = 0; side < sides.Count; ++side) {
        const int next = (side + 1) % sides.Count;
        const PlanVec normal = sides[side].Normal;
        const PlanVec nextNormal = sides[next].Normal;
        // Cramer's rule for the point at distance `reach` along both normals. The divisor cannot
        // be zero, since neighbouring sides of a triangle are never parallel.
        const PlanVec scaled{nextNormal.Z * reach(side) - normal.Z * reach(next),
                             normal.X * reach(next) - reach(side) * nextNormal.X};
        outline.push_back(scaled / Cross(normal, nextNormal));
    }
    return CounterClockwise(std::move(outline));
}

}  // namespace

PlanVec RoofCornerSigns(int corner) {
    return {static_cast<float>(RoofCorner(corner).X), static_cast<float>(RoofCorner(corner).Z)};
}

std::vector<PlanVec> RoofOutline(StructureKind kind, int edge, int joined) {
    return StructureDefs::IsTri(kind) ? TriangleOutline(kind, edge, joined) : SquareOutline(joined);
}

float RoofHeight(StructureKind kind, int edge, int joined, PlanVec offset) {
    const PerSide<DeckSide> sides = DeckEdges(kind, {}, edge);
    // Starting at a whole cell makes a roof with all sides joined flat at 3 / 3 + 0.15 = 1.15,
    // which is `RoofTop`. A lone square reaches 0.65 at its centre. Past a free side the run turns
    // negative, so the overhang keeps falling below `RoofEave`.
    float run = Cell;  // The distance from the nearest eave.
    for (int side = 0; side < sides.Count; ++side) {
        if (!SideJoined(joined, side)) run = Min(run, (sides[side].Middle - offset).Dot(sides[side].Normal));
    }
    for (int corner = 0; corner < RoofCorners; ++corner) {
        if (StructureDefs::IsTri(kind) || !RoofValley(joined, corner)) continue;
        const PlanVec signs = RoofCornerSigns(corner);
        // Taking the larger distance lowers the roof only near the corner itself. Halfway along
        // either joined side the run is still 1.5.
        run = Min(run, Max(HalfCell - signs.X * offset.X, HalfCell - signs.Z * offset.Z));
    }
    return run * RoofSlope + RoofEave;
}

std::vector<PlanVec> ClipPoly(std::span<const PlanVec> poly, PlanVec normal, float limit) {
    std::vector<PlanVec> clipped;
    for (std::size_t index = 0; index < poly.size(); ++index) {
        const PlanVec from = poly[index];
        const PlanVec to = poly[(index + 1) % poly.size()];
        const float fromBeyond = normal.Dot(from) - limit;
        const float toBeyond = normal.Dot(to) - limit;
        if (fromBeyond <= ClipTolerance) clipped.push_back(from);
        // A corner within the tolerance of the line counts as on it and is kept above, so no
        // crossing is added that would double it.
        const bool crosses = Min(fromBeyond, toBeyond) < -ClipTolerance && Max(fromBeyond, toBeyond) > ClipTolerance;
        if (crosses) clipped.push_back(from + (to - from) * fromBeyond / (fromBeyond - toBeyond));
    }
    return clipped;
}

FacingRect PitchExtent(StructureKind kind) {
    constexpr float Eave = -HalfCell - RoofOverhang;
    return {kind == StructureKind::RoofHip ? Eave : -HalfCell, HalfCell, Eave, HalfCell};
}

float PitchCover(StructureKind kind, int facing, PlanVec offset) {
    const PitchAxes axes = PitchFrame(facing);
    float run = axes.Forward.Dot(offset) + HalfCell;
    if (kind == StructureKind::RoofHip) run = Min(run, axes.Right.Dot(offset) + HalfCell);
    // The cap stops the rise at the high cell line, but nothing limits the low end: the overhang
    // falls to 0.15 - 0.1875 = -0.0375.
    return Min(run, Cell) * PitchSlope + RoofEave;
}

bool PitchEave(StructureKind kind, int facing, int side) {
    const PitchAxes axes = PitchFrame(facing);
    const PlanVec normal = DeckEdge(StructureKind::Roof, {}, 0, side).Normal;
    // The directions are at right angles, so the products are near -1, 0 or 1, and -0.5 picks out
    // the opposite side despite rounding.
    return axes.Forward.Dot(normal) < -0.5f || (kind == StructureKind::RoofHip && axes.Right.Dot(normal) < -0.5f);
}

float GableTop(bool flipped, float along) {
    const float run = Clamp((flipped ? -along : along) + HalfCell, 0.0f, Cell);
    // The underside of the pitched covering less a small gap: 0.075 at the low end, 1.575 at the
    // high one.
    return run * PitchSlope + RoofEave - PitchSheet - GableGap;
}

}  // namespace OstrelKethra::Shared::Build
