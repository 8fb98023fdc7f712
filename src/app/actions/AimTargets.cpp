/*
 * Works out afresh what the crosshair meets. `UpdateAim` clears the last answers, places the build
 * ghost, then looks for a carcass and, failing that, for water, a structure or a bush. The results
 * stay in the public fields, which are null, false or empty when nothing fits. `PieceBeyondHammer`
 * and `AimTargetDistance` cast rays of their own and change none of those fields.
 */
#include "app/actions/AimTargets.h"

#include "app/actions/AimHints.h"
#include "app/actions/AimedSolid.h"
#include "settings/Settings.h"
#include "shared/core/Interactables.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/Build.h"
#include "shared/world/building/BuildGrid.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/terrain/FreshWater.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float UseReach = GameConfig::InteractRange;
constexpr float WaterReach = 3.2f;
constexpr float CarcassSlack = 0.05f;  // A solid this little in front of a carcass does not hide it.
constexpr float OpeningRadius = 0.6f;
constexpr float PlayerHalfWidth = 0.45f;

// A frame's opening is empty, so the ray passes through it: find the nearest one that it passes through.
std::optional<Vec3> FindOpening(const StructureTable& table, StructureKind frame, const AimRay& ray, float reach) {
    std::optional<float> nearest;
    for (const auto& [id, piece] : table.All) {
        if (piece->Kind != frame) continue;
        const Vec3 centre = piece->Position() + Vec3::Up * Build::OpeningMiddle(frame);
        // How far along the ray its closest point to the centre lies; this needs a `Direction` of
        // length one. Zero or less means that the opening is not ahead.
        const float along = Vec3::Dot(centre - ray.Origin, ray.Direction);
        if (along <= 0.0f || along > reach || (nearest && along >= *nearest)) continue;
        // Both sides are squared, which spares a root: a centre 0.5 off the ray passes (0.25
        // against 0.36), one 0.7 off does not (0.49).
        if ((ray.At(along) - centre).LengthSq() <= Square(OpeningRadius)) nearest = along;
    }
    return nearest ? std::optional(ray.At(*nearest)) : std::nullopt;
}

std::optional<Vec3> FindBuildPoint(const GameClient& client, StructureKind kind, const AimRay& ray) {
    const std::optional<RayHit> hit = client.World->Raycast(ray.Origin, ray.Direction, GameConfig::BuildReach);
    if (StructureDefs::InOpening(kind)) {
        // Whatever the ray hits first limits the search, so an opening behind a wall is not taken.
        const float reach = hit ? hit->Distance : GameConfig::BuildReach;
        if (const auto opening = FindOpening(*client.Structures, StructureDefs::FrameOf(kind), ray, reach))
            return opening;
    }
    // A kind that goes into an opening also falls back to the plain hit when no frame fits;
    // `Build::Resolve` then judges that point.
    return hit ? std::optional(hit->Point()) : std::nullopt;
}

Aabb BoxOf(const RemotePlayer& player) {
    const float height = player.Crouched ? GameConfig::CrouchHeight : GameConfig::PlayerHeight;
    return {player.X - PlayerHalfWidth, player.X + PlayerHalfWidth, player.Y,
            player.Y + height,          player.Z - PlayerHalfWidth, player.Z + PlayerHalfWidth};
}

bool IsWorkbench(const Structure& piece) {
    return Interactables::Of(piece.Kind) == InteractKind::Workbench;
}

}  // namespace

bool AimTargets::AimedOwnDoor() const {
    return AimedDoor && _play.Client && AimedDoor->Owner == _play.Client->MyId;
}

// Also lets go of the pieces that the pointers hold, so that no target outlives the frame in which
// it was aimed at.
void AimTargets::ClearAim() {
    HasGhost = false;
    HammerTarget = AimedDoor = AimedWorkbench = AimedLoot = nullptr;
    AimHint.clear();
}

void AimTargets::UpdateAim() {
    ClearAim();
    if (!_play.Client->InVehicle()) {
        const AimRay ray = _play.Aim();
        if (_play.BuildMode() && !_play.Client->Dead) PlaceGhost(ray);
        // A carcass takes the whole aim: no loot, door or workbench is then noted.
        if (!AimAtCarcass(ray)) AimAtWorld(ray);
    }
    // Covers each way to end without a ghost: in a vehicle, dead, out of build mode, or with no
    // point to build on.
    if (!HasGhost) _play.View->HideGhost();
}

void AimTargets::PlaceGhost(const AimRay& ray) {
    const GameClient& client = *_play.Client;
    const StructureKind kind = _play.BuildKind();
    const std::optional<Vec3> point = FindBuildPoint(client, kind, ray);
    if (!point) return;

    HasGhost = true;
    GhostHit = *point;
    GhostFacing = Build::FacingOf(client.Yaw);
    Placement placement;
    // `Resolve` fills `placement`, which the access check, the stability, the note and the drawn
    // ghost then read, so it has to come first. Access is checked only for a placement that is
    // otherwise allowed.
    GhostResult = Build::Resolve({kind, GhostHit, GhostFacing, ray.Origin}, *client.Structures, placement);
    if (GhostResult == BuildResult::Ok)
        GhostResult = Build::CheckAccess(placement, ray.Origin, GhostHit, *client.World);

    const bool allowed = GhostResult == BuildResult::Ok;
    GhostStability = placement.Stability;
    GhostNote = allowed ? Build::NoteText(placement.Note) : std::string_view();
    // A refused ghost is shown too. Missing materials only change how it is shown: `GhostResult`
    // stays `Ok`, and `BuildOrRepair` goes by that alone.
    _play.View->ShowGhost(kind, placement, allowed && client.Inv.Has(StructureDefs::Cost(kind)));
}

bool AimTargets::AimAtCarcass(const AimRay& ray) {
    if (_play.BuildMode()) return false;
    const auto body = _play.Client->RaycastAnimal(ray.Origin, ray.Direction, UseReach);
    if (!body || !body->Animal->Dead()) return false;
    const std::optional<RayHit> cover = _play.Client->World->Raycast(ray.Origin, ray.Direction, body->Distance);
    // With a body at 2.00, a solid at 1.97 is within the slack and the carcass still counts; one
    // at 1.90 hides it.
    if (cover && cover->Distance < body->Distance - CarcassSlack) return false;
    AimHints::Carcass(AimHint, *body->Animal);
    return true;
}

void AimTargets::AimAtWorld(const AimRay& ray) {
    const GameClient& client = *_play.Client;
    // In build mode the ray has the hammer's range, which is why the branches below compare with
    // `UseReach` again.
    const float reach = _play.BuildMode() ? Build::HammerRange : UseReach;
    const std::optional<RayHit> hit =
        client.World->Raycast(ray.Origin, ray.Direction, reach, RayFilter::TouchOpenDoors);

    // A ray into shallow water ends on the ground under it.
    if (!hit || !hit->Solid || hit->Solid->Kind == SolidKind::Prop) {
        // In build mode the flask is not in hand, so an empty stack keeps its hint away.
        AimHints::Water(AimHint, FreshWater::RayHit(*client.Field, ray.Origin, ray.Direction, WaterReach),
                        _play.BuildMode() ? ItemStack{} : _play.HotbarStack());
    } else if (const StructurePtr piece = StructureHit(client, hit)) {
        // Bags and world loot are no work for the hammer, so they can be aimed at for use even in
        // build mode.
        const bool loot = Loot::IsDropBag(piece->Kind) || Loot::IsWorldLoot(piece->Kind);
        if (_play.BuildMode() && !loot) {
            AimHammerAt(piece, hit->Distance);
        } else {
            AimAtStructure(piece, hit->Distance);
        }
    } else if (hit->Distance <= UseReach && HitsBush(client, hit)) {
        AimHint = "Собрать куст";
    }
}

void AimTargets::AimAtStructure(const StructurePtr& piece, float distance) {
    if (Loot::IsDecor(piece->Kind) || distance > UseReach) return;
    // Noted before the hint is asked for, as a piece with a hint of its own returns early and
    // would otherwise be no loot target.
    if (Interactables::IsLootTarget(piece->Kind)) AimedLoot = piece;
    if (const std::optional<std::string> hint = Interactables::Hint(*piece, Settings::TouchMode())) {
        AimHint = *hint;
        return;
    }
    NoteDoorOrWorkbench(piece);
    AimHints::Piece(AimHint, *piece, *_play.Client);
}

// The hammer may reach a piece that is too far to use, so a door or workbench is noted only within
// `UseReach`. No hint is written.
void AimTargets::AimHammerAt(const StructurePtr& piece, float distance) {
    HammerTarget = piece;
    if (distance <= UseReach) NoteDoorOrWorkbench(piece);
}

void AimTargets::NoteDoorOrWorkbench(const StructurePtr& piece) {
    if (StructureDefs::IsDoor(piece->Kind)) AimedDoor = piece;
    if (IsWorkbench(*piece)) AimedWorkbench = piece;
}

bool AimTargets::PieceBeyondHammer() const {
    const GameClient& client = *_play.Client;
    const AimRay ray = _play.Aim();
    const std::optional<RayHit> hit =
        client.World->Raycast(ray.Origin, ray.Direction, GameConfig::BuildReach, RayFilter::TouchOpenDoors);
    const StructurePtr piece = StructureHit(client, hit);
    if (!piece || Loot::IsDropBag(piece->Kind) || Loot::IsWorldLoot(piece->Kind)) return false;
    // A piece comes only from a hit, so `hit` holds a value here.
    return hit->Distance > Build::HammerRange;
}

// Each find shortens the reach for the next, so the last one kept is the nearest: with a solid at
// 3, an animal is sought only up to 3, and if it is met at 2, a player's box counts only up to 2.
// The own, hidden and dead players are passed over. Empty if nothing is met.
std::optional<float> AimTargets::AimTargetDistance(float maxDistance) const {
    const GameClient& client = *_play.Client;
    const AimRay ray = _play.Aim();
    std::optional<float> nearest;

    const std::optional<RayHit> hit = client.World->Raycast(ray.Origin, ray.Direction, maxDistance);
    if (hit && hit->Solid) nearest = hit->Distance;
    if (const auto animal = client.RaycastAnimal(ray.Origin, ray.Direction, nearest.value_or(maxDistance))) {
        nearest = animal->Distance;
    }
    for (const auto& [id, player] : client.Players) {
        if (id == client.MyId || !player->Visible || player->Dead) continue;
        const std::optional<float> distance = CollisionWorld::RayAabb(BoxOf(*player), ray.Origin, ray.Direction);
        if (distance && *distance <= nearest.value_or(maxDistance)) nearest = distance;
    }
    return nearest;
}

}  // namespace OstrelKethra::Client
