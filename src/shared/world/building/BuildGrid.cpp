/*
 * Converts between world positions, yaws and the small integers that name cells, turns and edges,
 * and derives deck outlines and sides from them. Angles pass through YawStep or FacingOf to become
 * steps, and through Dir to become vectors again. Walls and decks meet by comparing side midpoints
 * within a tolerance, since triangle geometry does not give exact coordinates.
 */
#include "shared/world/building/BuildGrid.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Shared::Build {
namespace {

constexpr float StepDegrees = 30.0f;
constexpr int StepsPerTurn = 12;
constexpr float AxisTolerance = 1e-6f;
constexpr float MidpointTolerance = 0.05f;
constexpr float GridLineTolerance = 0.01f;  // In cells.
constexpr int FarthestCell = 1 << 30;       // Leaves room to count on from any cell.

constexpr PlanVec SquareNormals[] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
constexpr PlanVec FacingDirs[] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}};

// The remainder takes the sign of the value, so the period is added once more: -1 with period 12
// gives 11.
int Wrap(int value, int period) {
    return (value % period + period) % period;
}

float SnapToZero(float component) {
    return std::abs(component) < AxisTolerance ? 0.0f : component;
}

bool IsWhole(float value) {
    return std::abs(value - static_cast<float>(Nearest(value))) < GridLineTolerance;
}

}  // namespace

// Adding the half in single precision differs from std::rint just below one half, and the server adds it.
int Nearest(float value) {
    // Exact halves go to the even neighbour: 2.5 gives 2. Just below a half, 0.49999997 gives 1,
    // because the sum rounds up to 1.0.
    if (std::abs(value - std::trunc(value)) == 0.5f) return RoundToInt(value);
    return value >= 0.0f ? FloorToInt(value + 0.5f) : CeilToInt(value - 0.5f);
}

int CellOf(float coordinate) {
    // Floors rather than truncates, so -1 m falls in cell -1 and not in cell 0.
    return Clamp(FloorToInt(coordinate / Cell), -FarthestCell, FarthestCell);
}

float CellDistance(PlanVec point, GridCell cell) {
    const PlanRect bounds = cell.Bounds();
    const PlanVec outside{Max(0.0f, bounds.X0 - point.X, point.X - bounds.X1),
                          Max(0.0f, bounds.Z0 - point.Z, point.Z - bounds.Z1)};
    return outside.Length();
}

bool SamePoint(PlanVec first, PlanVec second) {
    return std::abs(first.X - second.X) < MidpointTolerance && std::abs(first.Z - second.Z) < MidpointTolerance;
}

PlanVec Dir(float yaw) {
    // In floats the sine of 180 degrees is a tiny non-zero number; snapping it keeps axis
    // directions exact.
    const float radians = yaw * Pi / 180.0f;
    return {SnapToZero(std::sin(radians)), SnapToZero(std::cos(radians))};
}

float YawOfDir(PlanVec direction) {
    return std::atan2(direction.X, direction.Z) * 180.0f / Pi;
}

int YawStep(float yaw) {
    return Wrap(Nearest(yaw / StepDegrees), StepsPerTurn);
}

// Four steps make 120 degrees, so yaw 150, step 5, is the same turn as yaw 30, step 1.
std::uint8_t TriTurn(float yaw) {
    return static_cast<std::uint8_t>(YawStep(yaw) & 3);
}

float TriYaw(int edge) {
    return static_cast<float>(edge % StepsPerTurn) * StepDegrees;
}

std::uint8_t FacingOf(float yaw) {
    return static_cast<std::uint8_t>(Wrap(Nearest(yaw / 90.0f), 4));
}

PlanVec FacingDir(int facing) {
    return FacingDirs[facing & 3];
}

// Facing 1 looks along +x, so 1 right and 2 forward gives (2, -1).
PlanVec FacingOffset(int facing, float right, float forward) {
    const PlanVec ahead = FacingDir(facing);
    return ahead * forward + RightOf(ahead) * right;
}

float EdgeYaw(int edge) {
    // The yaw is that of the normal, so a wall along x has 0. Free edges count 30-degree steps
    // from FirstFreeEdge: edge 4 is 60 degrees.
    if (edge == EdgeAlongX) return 0.0f;
    return edge == EdgeAlongZ ? 90.0f : static_cast<float>(edge - FirstFreeEdge) * StepDegrees;
}

PlanVec EdgeNormal(int edge) {
    return Dir(EdgeYaw(edge));
}

PlanVec EdgeAxis(int edge) {
    return RightOf(EdgeNormal(edge));
}

// A triangular deck keeps its turn in Edge, where 2 or 3 says nothing about a wall, so the kind is
// tested too.
bool IsFreeEdge(const Structure& piece) {
    return piece.Edge >= FirstFreeEdge &&
           (StructureDefs::IsWallLike(piece.Kind) || StructureDefs::InOpening(piece.Kind));
}

EdgeSlot WallSlot(PlanVec middle, float normalYaw) {
    constexpr int NormalAlongZ = 0;
    constexpr int NormalAlongX = 3;
    // Opposite normals describe the same wall, so half a turn is folded away: yaw 270 is step 9,
    // which becomes 3.
    const int step = YawStep(normalYaw) % (StepsPerTurn / 2);
    const PlanVec cells = middle / Cell;
    // Middle (6, 4.5) is (2, 1.5) in cells: on a grid line in x, halfway along a cell in z, hence
    // cell (2, 1). Nearest is used across the line because flooring 5.999 would pick the
    // neighbouring cell.
    if (step == NormalAlongX && IsWhole(cells.X) && IsWhole(cells.Z - 0.5f))
        return {{Nearest(cells.X), CellOf(middle.Z)}, EdgeAlongZ};
    if (step == NormalAlongZ && IsWhole(cells.Z) && IsWhole(cells.X - 0.5f))
        return {{CellOf(middle.X), Nearest(cells.Z)}, EdgeAlongX};
    return {CellOf(middle), static_cast<std::uint8_t>(FirstFreeEdge + step)};
}

float OpeningMiddle(StructureKind frame) {
    if (frame == StructureKind::WindowWall) return 1.5f;
    return frame == StructureKind::GarageFrame ? 1.25f : 1.1f;
}

int DeckSides(StructureKind kind) {
    return StructureDefs::IsTri(kind) ? 3 : 4;
}

DeckSide DeckEdge(StructureKind kind, PlanVec centre, int edge, int side) {
    if (!StructureDefs::IsTri(kind)) return {centre + SquareNormals[side & 3] * HalfCell, SquareNormals[side & 3]};
    // Sides count upwards in yaw and corners downwards, so sides 0, 1 and 2 lie opposite corners
    // 0, 2 and 1.
    const PlanVec normal = Dir(static_cast<float>(side) * 120.0f + (TriYaw(edge) + 180.0f));
    return {centre + normal * TriInR, normal};
}

PerSide<DeckSide> DeckEdges(StructureKind kind, PlanVec centre, int edge) {
    PerSide<DeckSide> sides{.Count = DeckSides(kind)};
    for (int side = 0; side < sides.Count; ++side) sides.Values[side] = DeckEdge(kind, centre, edge, side);
    return sides;
}

PerSide<PlanVec> DeckPoly(StructureKind kind, PlanVec centre, int edge, float shrink) {
    if (StructureDefs::IsTri(kind)) {
        PerSide<PlanVec> corners{.Count = 3};
        // An equilateral triangle's corners are twice as far from the centre as its sides, so
        // moving the sides in by 0.1 moves the corners in by 0.2.
        for (int corner = 0; corner < corners.Count; ++corner)
            corners.Values[corner] = TriCorner(centre, edge, corner, TriCircR - 2.0f * shrink);
        return corners;
    }
    const PlanRect square = PlanRect::Around(centre.X, centre.Z, HalfCell - shrink);
    // Counter-clockwise seen from above, like the triangle's corners.
    return {{{{square.X0, square.Z0}, {square.X1, square.Z0}, {square.X1, square.Z1}, {square.X0, square.Z1}}}};
}

PlanVec TriCorner(PlanVec centre, int edge, int corner, float radius) {
    return centre + Dir(TriYaw(edge) - 120.0f * static_cast<float>(corner)) * radius;
}

bool HasEdgeAt(const Structure& deck, PlanVec middle) {
    return std::ranges::any_of(DeckEdges(deck), [=](const DeckSide& side) { return SamePoint(side.Middle, middle); });
}

}  // namespace OstrelKethra::Shared::Build
