/*
 * Judges a build request in stages and answers who may change a placed piece. Resolve turns the
 * aim into a placement through the resolver for its kind, then weighs stability and collisions
 * with deployables. CheckAccess is a separate step on the resolved placement, since it needs the
 * final position as well as the aim.
 */
#include "shared/world/building/Build.h"

#include "shared/core/GameConfig.h"
#include "shared/world/building/StructureSolids.h"
#include "shared/world/building/placement/Resolvers.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared::Build {
namespace {

constexpr float PieceReach = 11.0f;  // From the eye to the piece, which may snap to further away than the aim.
constexpr float SightMargin = 0.2f;
constexpr float DeployableSightHeight = 0.25f;

// The first match wins, so the kinds picked by name come before the broader tests. A kind that
// matches none is refused.
BuildResult ResolvePiece(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    using namespace StructureDefs;
    const StructureKind kind = request.Kind;
    if (kind == StructureKind::Foundation) return ResolveFoundation(request, table, placement);
    if (kind == StructureKind::TriFoundation) return ResolveTriFoundation(request, table, placement);
    if (kind == StructureKind::GableWall) return ResolveGable(request, table, placement);
    if (IsWallLike(kind)) return ResolveEdge(request, table, placement);
    if (InOpening(kind)) return ResolveDoor(request, table, placement);
    if (IsStairs(kind)) return ResolveStairs(request, table, placement);
    if (IsTri(kind)) return ResolveTriDeck(request, table, placement);
    if (IsPitched(kind)) return ResolvePitched(request, table, placement);
    if (IsDeck(kind)) return ResolveDeck(request, table, placement);
    return BuildResult::BadGround;
}

// A solid that does not block movement is no obstacle, nor is one whose owner is no longer in the
// table.
bool IsDeployableBody(const Solid& solid, const StructureTable& table) {
    if (solid.Kind != SolidKind::Structure || !solid.BlocksMove) return false;
    const StructurePtr owner = table.Get(solid.EntityId);
    return owner != nullptr && StructureDefs::IsDeployable(owner->Kind);
}

}  // namespace

bool WouldOverlap(const Placement& placement, const CollisionWorld& world,
                  const std::function<bool(const Solid&)>& counts) {
    for (const SolidPtr& solid : MakeSolids(placement.ToStructure(), &world.Field)) {
        if (world.AnyOverlap(*solid, counts)) return true;
    }
    return false;
}

BuildResult Resolve(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    const Vec3 aim = request.Aim;
    placement = {.Kind = request.Kind, .Cx = CellOf(aim.X), .Cz = CellOf(aim.Z), .X = aim.X, .Y = aim.Y, .Z = aim.Z};
    if (!aim.IsFinite()) return BuildResult::BadGround;
    // Deployables leave the whole verdict to their resolver; the stability and overlap steps below
    // do not run for them.
    if (StructureDefs::IsPlayerDeployable(request.Kind)) return ResolveDeployable(request, table, placement);

    const BuildResult result = ResolvePiece(request, table, placement);
    if (result != BuildResult::Ok) return result;
    // Stored before the checks, so that an Unstable refusal and a foundation also carry their
    // value.
    placement.Stability = table.Evaluate(placement.ToStructure());
    if (StructureDefs::IsFoundation(request.Kind)) return BuildResult::Ok;
    if (placement.Stability < MinStability) return BuildResult::Unstable;
    const auto isObstacle = [&table](const Solid& solid) { return IsDeployableBody(solid, table); };
    return WouldOverlap(placement, table.World(), isObstacle) ? BuildResult::Overlap : BuildResult::Ok;
}

BuildResult CheckAccess(const Placement& placement, Vec3 eye, Vec3 aim, const CollisionWorld& world) {
    // The aim and the piece have separate limits, because snapping can move the piece away from
    // the aim. A NaN eye fails the comparison and gives TooFar.
    const bool inReach = (aim - eye).LengthSq() <= Square(GameConfig::BuildReach) &&
                         (placement.Position() - eye).LengthSq() <= Square(PieceReach);
    if (!inReach) return BuildResult::TooFar;
    if (world.SegmentBlocked(eye, aim, SightMargin)) return BuildResult::Blocked;
    // The aim point may be in view while the place where the deployable ends up is hidden, so a
    // second ray goes to just above its base.
    const Vec3 body{placement.X, placement.Y + DeployableSightHeight, placement.Z};
    if (StructureDefs::IsDeployable(placement.Kind) && world.SegmentBlocked(eye, body, SightMargin))
        return BuildResult::Blocked;
    return BuildResult::Ok;
}

// Player 0 is refused even where Owner is 0. The window is already closed when now equals
// EditUntil.
bool MayDemolish(const Structure& structure, int playerId, double now) {
    return playerId != 0 && playerId == structure.Owner && now < structure.EditUntil;
}

// Only the fitted bit counts: a Lock of 2 allows the pickup, 3 does not.
bool MayPickUp(const Structure& structure) {
    return StructureDefs::IsDoor(structure.Kind) && (structure.Lock & CodeLockFitted) == 0;
}

// Pieces outside the stability graph count as supported whatever their Stability holds.
bool IsSupported(const Structure& structure) {
    return !StructureTable::InGraph(structure) || structure.Stability > 0;
}

}  // namespace OstrelKethra::Shared::Build
