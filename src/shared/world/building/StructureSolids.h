// The collision solids of structures and resource nodes. Every call makes new ones, which the caller adds to a world.
#pragma once

#include <vector>

#include "shared/world/building/Structure.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared {

class HeightField;
struct NodeSpawn;

namespace Build {

inline constexpr float TreeRadius = 0.2f;

using SolidList = std::vector<SolidPtr>;

// The main body comes first. Without a field, a foundation is a plain block a storey deep.
SolidList MakeSolids(const Structure& structure, const HeightField* field);
SolidPtr MakeNodeSolid(const NodeSpawn& node);

// Whether one of a door's solids still blocks while it is open: a garage door's roller box does.
constexpr bool DoorPartFixed(StructureKind kind, int index, int count) {
    return kind == StructureKind::GarageDoor && index == count - 1;
}

}  // namespace Build
}  // namespace OstrelKethra::Shared
