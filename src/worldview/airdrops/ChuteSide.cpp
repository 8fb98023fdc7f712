/*
 * Tries eight directions, 45 degrees apart and beginning with the caller's, and counts the solids
 * where the sheet would lie in each. The first free one ends the search.
 */
#include "worldview/airdrops/ChuteSide.h"

#include "meshes/props/AirdropModels.h"
#include "platform/math/Quaternion.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client::ChuteSide {
namespace {

constexpr int Ways = 8;
constexpr float SheetReach = 0.5f * CollapsedShape.X * AirdropModels::ChuteSpan;

// Blocking solids that the sheet lying round `middle` would pass through: the crate under it and animals don't count.
int SolidsUnder(const CollisionWorld& world, Vector3 middle, int crateId) {
    const PlanVec at{middle.X, middle.Z};
    // Both ends are the same point, so this counts what stands around one spot, not along a path.
    return world.CountAlong(
        at, at,
        [crateId](const Solid& solid) {
            const bool ownCrate = solid.Kind == SolidKind::Structure && solid.EntityId == crateId;
            return !solid.Blocks() || ownCrate || solid.Kind == SolidKind::Animal ? -1.0f : SheetReach;
        },
        SheetReach);
}

}  // namespace

Vector3 Choose(const CollisionWorld* world, Vector3 crate, int crateId, Vector3 first) {
    if (!world) return first;
    Vector3 best = first;
    int fewest = -1;
    for (int way = 0; way < Ways && fewest != 0; ++way) {
        const Vector3 side = Quaternion::FromYaw(360.0f * static_cast<float>(way) / Ways) * first;
        const int count = SolidsUnder(*world, crate + side * Slide, crateId);
        // A tie keeps the earlier way. Counts of 2, 1, 1, 0 choose the second way, pass over the
        // third and end at the fourth, 135 degrees round.
        if (fewest >= 0 && count >= fewest) continue;
        best = side;
        fewest = count;
    }
    return best;
}

}  // namespace OstrelKethra::Client::ChuteSide
