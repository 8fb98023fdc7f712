// What each kind of structure is, what it costs and how much it withstands. A byte that names no kind is harmless: it
// has no name, no cost and one hit point.
#pragma once

#include <string_view>
#include <vector>

#include "shared/core/ItemCost.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

struct Structure;

namespace StructureDefs {

inline constexpr BuildGrade TopGrade = BuildGrade::Steel;

constexpr bool IsFullStairs(StructureKind kind) {
    return kind == StructureKind::Stairs || kind == StructureKind::StairsU || kind == StructureKind::StairsL;
}
constexpr bool IsStairs(StructureKind kind) {
    return IsFullStairs(kind) || kind == StructureKind::StairsShort;
}
constexpr bool Indestructible(StructureKind kind) {
    return IsStairs(kind);
}
// The old stair shapes can no longer be chosen; plain stairs stand in for them.
constexpr StructureKind Retired(StructureKind kind) {
    return IsStairs(kind) ? StructureKind::Stairs : kind;
}

constexpr bool IsFrame(StructureKind kind) {
    using enum StructureKind;
    return kind == Doorway || kind == WindowWall || kind == GarageFrame || kind == DoubleDoorway;
}
// Tall and straight enough to bear a wall or a deck above.
constexpr bool Carries(StructureKind kind) {
    return kind == StructureKind::Wall || IsFrame(kind);
}
constexpr bool IsWallLike(StructureKind kind) {
    return Carries(kind) || kind == StructureKind::LowWall || kind == StructureKind::GableWall;
}

constexpr bool IsTri(StructureKind kind) {
    using enum StructureKind;
    return kind == TriFoundation || kind == TriFloor || kind == TriRoof;
}
constexpr bool IsPitched(StructureKind kind) {
    return kind == StructureKind::RoofPitch || kind == StructureKind::RoofHip;
}
// The square, flat counterpart of a deck; any other kind is returned as it is.
constexpr StructureKind Square(StructureKind kind) {
    using enum StructureKind;
    if (kind == TriFoundation) return Foundation;
    if (kind == TriFloor) return Floor;
    return kind == TriRoof || IsPitched(kind) ? Roof : kind;
}
constexpr bool IsFoundation(StructureKind kind) {
    return Square(kind) == StructureKind::Foundation;
}
constexpr bool IsFloor(StructureKind kind) {
    return Square(kind) == StructureKind::Floor;
}
constexpr bool IsAnyRoof(StructureKind kind) {
    return Square(kind) == StructureKind::Roof;
}
constexpr bool IsFlatRoof(StructureKind kind) {
    return IsAnyRoof(kind) && !IsPitched(kind);
}
constexpr bool IsDeck(StructureKind kind) {
    return IsFoundation(kind) || IsFloor(kind) || IsAnyRoof(kind);
}

constexpr bool IsGraded(StructureKind kind) {
    return IsDeck(kind) || IsStairs(kind) || IsWallLike(kind);
}
constexpr bool CanUpgrade(StructureKind kind) {
    return IsGraded(kind) && !IsStairs(kind);
}

constexpr bool IsSingleDoor(StructureKind kind) {
    using enum StructureKind;
    return kind == Door || kind == MetalDoor || kind == ArmoredDoor;
}
constexpr bool IsDoubleDoor(StructureKind kind) {
    return kind == StructureKind::DoubleDoor || kind == StructureKind::DoubleMetalDoor;
}
constexpr bool HasLock(StructureKind kind) {
    return IsSingleDoor(kind) || IsDoubleDoor(kind) || kind == StructureKind::GarageDoor;
}
constexpr bool IsDoor(StructureKind kind) {
    return HasLock(kind) || kind == StructureKind::Shutters;
}
constexpr bool IsWindowInsert(StructureKind kind) {
    return kind == StructureKind::WindowBars || kind == StructureKind::Embrasure;
}
constexpr bool InOpening(StructureKind kind) {
    return IsDoor(kind) || IsWindowInsert(kind);
}

// The frame that a door or a window insert needs; `None` for anything else.
constexpr StructureKind FrameOf(StructureKind kind) {
    using enum StructureKind;
    if (IsSingleDoor(kind)) return Doorway;
    if (IsDoubleDoor(kind)) return DoubleDoorway;
    if (kind == GarageDoor) return GarageFrame;
    return InOpening(kind) ? WindowWall : None;
}

// The next stronger door; `None` where there is none.
constexpr StructureKind DoorUpgrade(StructureKind kind) {
    using enum StructureKind;
    if (kind == Door) return MetalDoor;
    if (kind == MetalDoor) return ArmoredDoor;
    return kind == DoubleDoor ? DoubleMetalDoor : None;
}

constexpr bool IsCraftDeployable(StructureKind kind) {
    return kind >= StructureKind::Furnace && kind <= StructureKind::LargeBox;
}
// The deployables that players put down themselves.
constexpr bool IsPlayerDeployable(StructureKind kind) {
    using enum StructureKind;
    return kind == Box || kind == Bag || kind == Cupboard || kind == Turret || IsCraftDeployable(kind);
}
// Stands by itself, outside the support graph.
bool IsDeployable(StructureKind kind);

constexpr bool CanRotate(StructureKind kind) {
    if (IsPlayerDeployable(kind)) return kind != StructureKind::Bag;
    return IsStairs(kind) || IsPitched(kind) || kind == StructureKind::GableWall;
}

// The size of a graded piece, by which its hit points and upgrade costs scale; 0 for other kinds.
int Units(StructureKind kind);
int HpPerUnit(BuildGrade grade);
float MaxHp(StructureKind kind, BuildGrade grade = BuildGrade::Straw);
float MaxHp(const Structure& structure);

// Each of these is empty where the thing cannot be done.
CostList Cost(StructureKind kind);
CostList UpgradeCost(StructureKind kind, BuildGrade grade);
CostList DoorUpgradeCost(StructureKind kind);
// What the piece is made of: the cost of its grade, or else of placing it.
CostList BaseCost(StructureKind kind, BuildGrade grade);
std::vector<ItemCost> RepairCost(StructureKind kind, BuildGrade grade, float hp);

std::string_view Name(StructureKind kind);
std::string_view GradeName(BuildGrade grade);

}  // namespace StructureDefs
}  // namespace OstrelKethra::Shared
