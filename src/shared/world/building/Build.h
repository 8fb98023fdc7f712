// Turns the point where a player aims into a proposed piece, and decides who may change a placed one. The client shows
// the answer as a ghost, and the server applies the same rules to the request.
//
// This header also brings in the rest of the `Build` namespace: the grid, and the shapes of roofs, stairs and legs.
#pragma once

#include <cstdint>

#include "shared/world/building/BuildGrid.h"
#include "shared/world/building/FoundationLegs.h"
#include "shared/world/building/Placement.h"
#include "shared/world/building/RoofShape.h"
#include "shared/world/building/StairShape.h"

namespace OstrelKethra::Shared {

class CollisionWorld;
class StructureTable;

struct BuildRequest {
    StructureKind Kind = StructureKind::None;
    Vec3 Aim;                 // Where the view ray hits.
    std::uint8_t Facing = 0;  // `Build::FacingOf` the player's yaw.
    Vec3 Eye{NaN, NaN, NaN};  // While it is not finite, the steps that follow the line of sight are left out.
};

namespace Build {

inline constexpr float HammerRange = 4.0f;
inline constexpr double EditWindowSeconds = 600.0;
inline constexpr std::uint8_t CodeLockFitted = 1;  // In a door's `Structure::Lock`.

// Fills `placement` even on a refusal, so that there is always somewhere to draw the ghost.
BuildResult Resolve(const BuildRequest& request, const StructureTable& table, Placement& placement);
// The reach and the line of sight, for a placement that resolved.
BuildResult CheckAccess(const Placement& placement, Vec3 eye, Vec3 aim, const CollisionWorld& world);

// Whether a placed pitched roof may be turned to this facing.
bool PitchFacingFree(const StructureTable& table, const Structure& roof, int facing);
bool MayDemolish(const Structure& structure, int playerId, double now);
bool MayPickUp(const Structure& structure);
bool IsSupported(const Structure& structure);

}  // namespace Build
}  // namespace OstrelKethra::Shared
