// Builds monuments from their placements and sets them into a world.
#pragma once

#include "shared/world/monuments/MonumentLayout.h"

namespace OstrelKethra::Shared {

class CollisionWorld;
class HeightField;

namespace Monuments {

inline constexpr float Blend = 14.0f;       // Metres over which a flattened site joins the terrain.
inline constexpr float GroundSink = 0.05f;  // The terrain lies this far below a placement's height.

// The EntityId of the solids of a world's index-th monument.
constexpr int32_t EntityIdOf(int index) {
    return ~index;
}

MonumentLayout Build(const MonumentPlacement& placement);
void Flatten(HeightField& field, const MonumentLayout& layout);
// Builds a world's index-th monument, levels and clears its site and adds its solids. The ruins' and the
// scenery's solids must be in the world already.
MonumentLayout Install(const MonumentPlacement& placement, int index, HeightField& field, CollisionWorld& world);

// The server's choice of site: flat, dry, with a dry approach, and near the middle of the island.
MonumentPlacement FindWarehouseSite(const HeightField& field);

}  // namespace Monuments
}  // namespace OstrelKethra::Shared
