// A small abandoned site: a concrete pad with a few dozen boxes on it and places for loot.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "shared/world/building/StructureKind.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared {

// What ruins and scenery are made of; their solids carry it as their Tag.
OSTREL_ENUM(PropMat, uint8_t, Concrete, Planks, DarkPlanks, Corrugated, RustSheet, ContainerRed, ContainerBlue,
            ContainerGreen, Sandbag, Stripes, Rock, Log);

// One oriented box of a ruin, in the world.
struct PropPiece {
    float X = 0.0f, Y = 0.0f, Z = 0.0f;           // Centre.
    float SX = 0.0f, SY = 0.0f, SZ = 0.0f;        // Full lengths along its own axes.
    float Yaw = 0.0f, Pitch = 0.0f, Roll = 0.0f;  // Degrees.
    PropMat Mat = PropMat::Concrete;
    bool Solid = false;
    bool Platform = false;  // A deck, which the full step climbs onto.
};

// Where the server puts a loot container.
struct LootPoint {
    StructureKind Kind = StructureKind::None;
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    uint8_t Facing = 0;
};

struct Ruin {
    int32_t Id = 0;                      // From 1; also the EntityId of its solids.
    uint8_t Layout = 0;                  // 0 shack, 1 container yard, 2 checkpoint.
    float X = 0.0f, Y = 0.0f, Z = 0.0f;  // The middle of the pad's top.
    uint8_t Rot = 0;                     // Quarter turns.
    float Radius = 0.0f;                 // Half the pad's diagonal.
    std::vector<PropPiece> Pieces;
    std::vector<LootPoint> Loot;
    std::vector<SolidPtr> Added;  // What it has put into the collision world.

    std::string_view Name() const;
    float DistanceSq(float x, float z) const { return PlanVec{X - x, Z - z}.LengthSq(); }
};

}  // namespace OstrelKethra::Shared
