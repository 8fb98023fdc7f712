// Where the things that stand on a surface go: stairs on a deck, and deployables anywhere.
#include <algorithm>
#include <cmath>

#include "shared/world/building/placement/Resolvers.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared::Build {
namespace {

constexpr float SurfaceProbeLift = 0.5f;  // The surface is looked for as if from feet this far above the aim.
constexpr float LowestDrySurface = 0.1f;
constexpr float DeployableSpacing = 1.0f;
constexpr float StandingSlack = 0.05f;  // A platform up to this far above the foot is stood on, not cut into.

bool CrowdsDeployable(const StructureTable& table, const Placement& placement) {
    return std::ranges::any_of(table.Deployables(), [&](const Structure* other) {
        return (other->Plan() - placement.Plan()).LengthSq() < Square(DeployableSpacing) &&
               std::abs(other->Y - placement.Y) < DeployableSpacing;
    });
}

}  // namespace

BuildResult ResolveStairs(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    const GridCell cell = placement.Cell();
    placement.MoveTo(cell);
    placement.Edge = request.Facing & 3;
    const auto baseAt = [&](int level) {
        const Structure* deck = table.Deck(cell, level);
        return deck != nullptr && !StructureDefs::IsAnyRoof(deck->Kind) ? deck->Y : NaN;
    };
    if (!ChooseStorey(placement, request.Aim.Y, baseAt)) return BuildResult::NoFoundation;
    if (StructureDefs::IsFullStairs(request.Kind) && placement.Level >= MaxLevel - 1) return BuildResult::TooHigh;
    const bool taken =
        table.Stairs(cell, placement.Level) != nullptr || table.Deck(cell, placement.Level + 1) != nullptr;
    return taken ? BuildResult::Occupied : BuildResult::Ok;
}

BuildResult ResolveDeployable(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    placement.Edge = request.Facing & 3;
    placement.Stability = FullStability;
    placement.Y = table.World().GroundHeight(placement.X, placement.Z, request.Aim.Y + SurfaceProbeLift);
    if (placement.Y < LowestDrySurface) return BuildResult::BadGround;
    if (CrowdsDeployable(table, placement)) return BuildResult::Occupied;
    const auto isObstacle = [underfoot = placement.Y + StandingSlack](const Solid& solid) {
        return solid.BlocksMove && !(solid.Platform && solid.Y1 <= underfoot);
    };
    return WouldOverlap(placement, table.World(), isObstacle) ? BuildResult::Overlap : BuildResult::Ok;
}

}  // namespace OstrelKethra::Shared::Build
