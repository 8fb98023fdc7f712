// The geometry of building: square cells of 3 m, storeys of 3 m, and equilateral triangles that attach to the sides of
// both. Yaws are in degrees from +z towards +x. Client and server must round every one of these alike.
#pragma once

#include <array>
#include <cstdint>

#include "shared/world/Plan.h"
#include "shared/world/building/GridCell.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Shared::Build {

inline constexpr float Cell = GridCell::Size;
inline constexpr float HalfCell = Cell * 0.5f;
inline constexpr float WallHeight = 3.0f;
inline constexpr float FloorThickness = 0.2f;
inline constexpr int MaxLevel = 4;
inline constexpr float TriInR = 0.8660254f;    // From a triangle's centre to the middle of a side,
inline constexpr float TriCircR = 1.7320508f;  // and to a corner.

inline constexpr std::uint8_t EdgeAlongX = 0;
inline constexpr std::uint8_t EdgeAlongZ = 1;
inline constexpr std::uint8_t FirstFreeEdge = 2;

// One value for each side or corner of a deck: three or four of them.
template <typename T>
struct PerSide {
    std::array<T, 4> Values{};
    int Count = 4;

    const T* begin() const { return Values.data(); }
    const T* end() const { return Values.data() + Count; }
    const T& operator[](int index) const { return Values[index]; }
};

struct DeckSide {
    PlanVec Middle;
    PlanVec Normal;  // Points outwards.
};

struct EdgeSlot {
    GridCell Cell;
    std::uint8_t Edge = 0;
};

// To the nearest whole number, halves to the even one.
int Nearest(float value);
int CellOf(float coordinate);
inline GridCell CellOf(PlanVec point) {
    return {CellOf(point.X), CellOf(point.Z)};
}
inline float Dist(PlanVec from, PlanVec to) {
    return (from - to).Length();
}
// 0 inside the cell.
float CellDistance(PlanVec point, GridCell cell);
// Within the tolerance of a side's midpoint on both axes.
bool SamePoint(PlanVec first, PlanVec second);

// The unit direction of a yaw; exact along the axes.
PlanVec Dir(float yaw);
float YawOfDir(PlanVec direction);
// The direction a quarter turn to the right.
constexpr PlanVec RightOf(PlanVec direction) {
    return {direction.Z, 0.0f - direction.X};
}
// A yaw in steps of 30 degrees, 0..11.
int YawStep(float yaw);
// A triangle looks the same after a third of a turn, so four steps cover all its turns.
std::uint8_t TriTurn(float yaw);
float TriYaw(int edge);
// A yaw in quarter turns, 0..3, and back.
std::uint8_t FacingOf(float yaw);
PlanVec FacingDir(int facing);
// The world offset of a point given to the right of a facing and along it.
PlanVec FacingOffset(int facing, float right, float forward);

float EdgeYaw(int edge);
PlanVec EdgeNormal(int edge);
PlanVec EdgeAxis(int edge);
// Stands on the side of a triangle that is no grid line.
bool IsFreeEdge(const Structure& piece);
// The slot of a wall on a triangle's side. A side that lies on a grid line shares the slot of the square cells.
EdgeSlot WallSlot(PlanVec middle, float normalYaw);
// The height of a frame's opening at its middle.
float OpeningMiddle(StructureKind frame);

int DeckSides(StructureKind kind);
// The sides of a square are +x, -x, +z and -z, in that order.
DeckSide DeckEdge(StructureKind kind, PlanVec centre, int edge, int side);
PerSide<DeckSide> DeckEdges(StructureKind kind, PlanVec centre, int edge);
inline PerSide<DeckSide> DeckEdges(const Structure& deck) {
    return DeckEdges(deck.Kind, deck.Plan(), deck.Edge);
}
// The outline, with every side moved inwards by `shrink`.
PerSide<PlanVec> DeckPoly(StructureKind kind, PlanVec centre, int edge, float shrink = 0.0f);
inline PerSide<PlanVec> DeckPoly(const Structure& deck) {
    return DeckPoly(deck.Kind, deck.Plan(), deck.Edge);
}
PlanVec TriCorner(PlanVec centre, int edge, int corner, float radius);
// The centre of the triangle that shares this side from outside.
inline PlanVec TriBeyond(const DeckSide& side) {
    return side.Middle + side.Normal * TriInR;
}
bool HasEdgeAt(const Structure& deck, PlanVec middle);

}  // namespace OstrelKethra::Shared::Build
