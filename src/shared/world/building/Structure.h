// One placed object: a building piece, a door, a deployable, a loot container or a part of a wreck.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/BlockPool.h"
#include "shared/core/Vec3.h"
#include "shared/world/Plan.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/building/GridCell.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

struct Solid;

struct Structure {
    int Id = 0;
    StructureKind Kind = StructureKind::None;
    // The grid cell. A wall belongs to the cell on whose low side it stands.
    int Cx = 0;
    int Cz = 0;
    // Walls and what sits in them: 0 runs along x, 1 along z, and 2 and above is the side of a triangle whose normal
    // has the yaw (Edge - 2) * 30. Triangle decks: the turn in steps of 30 degrees. Anything else: the facing.
    std::uint8_t Edge = 0;
    std::uint8_t Level = 0;  // The storey; foundations are 0.
    BuildGrade Grade = BuildGrade::Straw;
    // The centre of a deck's top, the middle of a wall's foot, or the point an object stands on.
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float Hp = 0.0f;
    int Owner = 0;  // 0 for nobody.
    bool Open = false;
    std::uint8_t Lock = 0;   // By kind: a door's code lock, a gable's flip, a smelter's heat, a crate's fall.
    int Stability = 100;     // 0..100, kept by the structure table.
    double EditUntil = 0.0;  // Clock time until which the owner may turn or demolish it.
    // The main body and all the collision solids, kept by the structure table.
    std::shared_ptr<Shared::Solid> Solid{};
    std::vector<std::shared_ptr<Shared::Solid>> Solids{};
    int Join = 0;              // How a flat roof meets its neighbours, kept by the structure table.
    std::uint8_t Variant = 0;  // The model of a wreck.

    Vec3 Position() const { return {X, Y, Z}; }
    PlanVec Plan() const { return {X, Z}; }
    GridCell Cell() const { return {Cx, Cz}; }
    // Quarter turns from +z towards +x.
    int Facing() const { return Edge & 3; }
};

using StructurePtr = std::shared_ptr<Structure>;

// A record in a block of the pool: records come and go with the server's pieces all the time, and views keep them.
inline StructurePtr MakeStructure(Structure structure) {
    return std::allocate_shared<Structure>(PoolAllocator<Structure>{}, std::move(structure));
}

}  // namespace OstrelKethra::Shared
