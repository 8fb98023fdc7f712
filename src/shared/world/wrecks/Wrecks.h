// The rules of a car wreck, which is a group of structures: its body, its hinged parts, the boxes behind them, and
// the stashes of models that don't open. `variant` is a structure's Variant byte, a WreckModel.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "shared/core/ItemStack.h"
#include "shared/world/wrecks/WreckShapes.h"

namespace OstrelKethra::Shared {

class HeightField;
class SeededRandom;
struct LootTable;

// Where one structure of a wreck sits, in the car's frame.
struct WreckPartLayout {
    Vec3 Position;  // A part's hinge, or the base point of a box or stash.
    Aabb Extents;   // Relative to the position: x across, y up, z along.
};

// The body's outline at one point of its length.
struct WreckSection {
    float X0 = 0.0f, X1 = 0.0f, Top = 0.0f;
};

struct RoadsideSpot {
    float X = 0.0f, Z = 0.0f;
    uint8_t Facing = 0;
};

namespace Wrecks {

// The plain car.
inline constexpr float HalfLength = 2.2f;
inline constexpr float HalfWidth = 0.88f;
inline constexpr float BodyTop = 0.95f;
inline constexpr float RoofTop = 1.42f;
inline constexpr float CabinBack = -0.85f;
inline constexpr float CabinFront = 1.25f;
inline constexpr float CabinInset = 0.1f;
inline constexpr float DoorFront = 1.2f;
inline constexpr float DoorBack = 0.12f;
inline constexpr float DoorBottom = 0.3f;
inline constexpr float DoorThickness = 0.06f;

inline constexpr float PartProud = 0.03f;  // A closed part stands out of the body, so that a ray meets it first.
inline constexpr float DoorOpenDeg = 72.0f;
inline constexpr float HoodOpenDeg = 58.0f;
inline constexpr float TrunkOpenDeg = 68.0f;

inline constexpr float EmptyChance = 0.3f;
inline constexpr float TrunkBoxChance = 0.6f;
inline constexpr float CabinBoxChance = 0.15f;
inline constexpr float RespawnSeconds = 540.0f;

// The extents of a closed box: a sliver under the ground, out of reach.
inline constexpr Aabb Hidden{-0.01f, 0.01f, -0.3f, -0.29f, -0.01f, 0.01f};

constexpr bool IsDoor(StructureKind kind) {
    using enum StructureKind;
    return kind == WreckDoorL || kind == WreckDoorR || kind == WreckDoorRL || kind == WreckDoorRR;
}
constexpr bool Toggles(StructureKind kind) {
    return IsDoor(kind) || kind == StructureKind::WreckTrunk;
}
constexpr bool IsPart(StructureKind kind) {
    return Toggles(kind) || kind == StructureKind::WreckHood;
}
constexpr bool IsBox(StructureKind kind) {
    return kind == StructureKind::WreckTrunkBox || kind == StructureKind::WreckCabinBox;
}
constexpr bool HoldsLoot(StructureKind kind) {
    return IsBox(kind) || kind == StructureKind::WreckHood || kind == StructureKind::WreckStash;
}
constexpr bool IsWreck(StructureKind kind) {
    return kind >= StructureKind::WreckCar && kind <= StructureKind::WreckStash;
}

constexpr std::string_view PartName(StructureKind kind) {
    if (IsDoor(kind)) return "Дверь машины";
    switch (kind) {
        case StructureKind::WreckHood: return "Капот";
        case StructureKind::WreckTrunk: return "Багажник";
        case StructureKind::WreckTrunkBox: return "Ящик в багажнике";
        case StructureKind::WreckCabinBox: return "Ящик в салоне";
        case StructureKind::WreckStash: return "Брошенная машина";
        default: return "Остов машины";
    }
}

// Turns an offset in the car's frame by a facing, exactly.
constexpr PlanVec Rotate(uint8_t facing, float x, float z) {
    switch (facing & 3) {
        case 0: return {x, z};
        case 1: return {z, -x};
        case 2: return {-x, -z};
        default: return {-z, x};
    }
}

// The plain car stands in for a variant that names no model.
const WreckShape& Shape(uint8_t variant);
bool IsRealModel(uint8_t variant);
// Null when the shape has no such part.
const WreckPartShape* TryPart(const WreckShape& shape, StructureKind kind);
std::vector<StructureKind> PartsOf(uint8_t variant);
int StashCount(uint8_t variant);
WreckSection BodyAt(const WreckShape& shape, float z);
// The door in front of the cabin box, or None.
StructureKind CabinDoor(uint8_t variant);
// The part that must be open to reach a box; None for other kinds.
StructureKind GateOf(uint8_t variant, StructureKind box);
bool LeftSide(uint8_t variant, StructureKind kind);

// `index` tells the front stash (0) from the rear one. Nothing when the model lacks the part, or the box's gate.
std::optional<WreckPartLayout> Layout(uint8_t variant, StructureKind kind, int index, bool open);

// Degrees.
float OpenAngle(StructureKind kind, bool leftSide);
// Where a point of a part, given from its hinge, lies when the part is `openness` (0..1) open.
Vec3 Swing(StructureKind kind, bool leftSide, float openness, Vec3 point);
// The bounds of the half of a part away from its hinge, fully open.
Aabb SwungFarHalf(StructureKind kind, bool leftSide, const Aabb& closed);

const LootTable& CabinTable();
const LootTable& HoodTable();
const LootTable& TrunkTable();
const LootTable& StashTable();
// Null for kinds that hold no loot.
const LootTable* TableOf(StructureKind kind);
std::vector<ItemStack> Roll(StructureKind kind, SeededRandom& random);

// One spot beside each ruin.
std::vector<RoadsideSpot> RoadsideSpots(const HeightField& field);

}  // namespace Wrecks
}  // namespace OstrelKethra::Shared
