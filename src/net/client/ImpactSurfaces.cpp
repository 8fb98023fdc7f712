/*
 * Turns an announced hit into a surface, a point and a normal by probing the client's own copy of
 * the world. Resolve starts from what the kind alone suggests, snaps the hit to the nearest
 * contact along the shot, then treats solids, terrain and water apart before a last refinement by
 * the ground cover. The probes start a little before the announced point and run past it, so that
 * a point slightly off still finds its face. Nothing here keeps state between calls.
 */
#include "net/client/ImpactSurfaces.h"

#include <algorithm>

#include "net/client/GameClient.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/motion/Swim.h"
#include "shared/world/ruins/Ruin.h"
#include "shared/world/terrain/GroundCover.h"

namespace OstrelKethra::Shared::ImpactSurfaces {
namespace {

constexpr float ProbeLead = 0.6f;  // How far before the announced point the probes start.
constexpr float ProbeLength = 1.4f;
constexpr float ProbeSpacing = 0.04f;
constexpr float LeastFacing = 0.05f;  // A normal that hardly faces the shot comes from an edge, not a face.
constexpr float VehicleRange = 4.5f;
constexpr float RayTerrainStep = 0.5f;
constexpr int TerrainHalvings = 9;  // Down to a millimetre.

// A ray finds the terrain only to its next step, which would bury a mark laid there.
Vec3 BackUpToTerrain(const HeightField& field, Vec3 below, Vec3 direction) {
    const auto buried = [&](Vec3 point) { return point.Y < field.Sample(point.X, point.Z); };
    Vec3 above = below - direction * RayTerrainStep;
    // Without a point above the ground one step back there is no crossing to search for, so the
    // ray's own point stands.
    if (buried(above)) return below;
    // Keeps `above` out of the ground and `below` in it while the gap halves. Nine halvings of 0.5
    // leave 0.5 / 512, just under 0.001, and the upper end is returned so that the result is not
    // buried.
    for (int i = 0; i < TerrainHalvings; ++i) {
        const Vec3 middle = (above + below) * 0.5f;
        (buried(middle) ? below : above) = middle;
    }
    return above;
}

// Of the plane through the first contact and two more beside it, when all three are on one thing.
std::optional<Vec3> FaceNormal(const CollisionWorld& world, Vec3 origin, Vec3 direction, const Contact& first) {
    // The helper axis must not run nearly along the shot, or the cross product would all but
    // vanish. A steep shot therefore uses Right in place of Up.
    const Vec3 side = Vec3::Cross(direction, std::abs(direction.Y) < 0.95f ? Vec3::Up : Vec3::Right).Normalized();
    const Vec3 up = Vec3::Cross(direction, side).Normalized();
    const std::optional<Contact> second = Probe(world, origin + side * ProbeSpacing, direction, ProbeLength);
    const std::optional<Contact> third = Probe(world, origin + up * ProbeSpacing, direction, ProbeLength);
    // Contacts on different things do not span one face. The terrain's null solid equals itself,
    // so three contacts on the ground do give a normal.
    if (!second || !third || second->Solid != first.Solid || third->Solid != first.Solid) return std::nullopt;

    const Vec3 cross = Vec3::Cross(second->Point - first.Point, third->Point - first.Point);
    // Three points almost in one line span no plane. Written as a negation, the test also turns
    // away NaN.
    if (!(cross.LengthSq() > 1e-10f)) return std::nullopt;
    const Vec3 normal = cross.Normalized();
    const float facing = -Vec3::Dot(normal, direction);
    if (!(std::abs(facing) > LeastFacing)) return std::nullopt;
    // The sign of the cross product depends on the order of the points, so the normal is turned to
    // face against the shot.
    return facing > 0.0f ? normal : -normal;
}

// Moves the hit onto whatever lies near it along the shot, and returns that if it is a solid.
const Solid* SnapToContact(SurfaceHit& hit, const CollisionWorld& world, Vec3 direction) {
    // Starting 0.6 before the point with a length of 1.4, the probe reaches 0.8 beyond it.
    const Vec3 origin = hit.Point - direction * ProbeLead;
    const std::optional<Contact> contact = Probe(world, origin, direction, ProbeLength);
    if (!contact) return nullptr;
    hit.Normal = FaceNormal(world, origin, direction, *contact).value_or(hit.Normal);
    hit.Point = contact->Point;
    // Null for the terrain as well as for no contact at all, but on terrain the hit has already
    // been moved.
    return contact->Solid;
}

Vec3 TerrainNormal(const HeightField& field, Vec3 at) {
    // Height differences across one unit, centred on the point. Ground that rises by 0.5 along x
    // gives (-0.5, 1, 0) before it is normalised, which leans away from the rise.
    const float riseX = field.Sample(at.X + 0.5f, at.Z) - field.Sample(at.X - 0.5f, at.Z);
    const float riseZ = field.Sample(at.X, at.Z + 0.5f) - field.Sample(at.X, at.Z - 0.5f);
    return Vec3(-riseX, 1.0f, -riseZ).Normalized();
}

// Brings a hit below the water back to where the shot went in.
void LiftToWater(SurfaceHit& hit, float level, Vec3 direction) {
    if (!(hit.Point.Y < level)) return;
    // Goes back along the shot until the height is made up: at level 10, a point at height 9 and a
    // direction whose Y is -0.5 go back by 2. A shot that is nearly flat or rising would divide by
    // almost nothing or go the wrong way, so only its height is changed.
    if (direction.Y < -0.01f) hit.Point -= direction * ((level - hit.Point.Y) / -direction.Y);
    hit.Point.Y = level;
    hit.Normal = Vec3::Up;
}

SurfaceKind OfNode(const GameClient& client, int id) {
    // A node that the client does not know counts as stone.
    const auto node = client.Nodes.find(id);
    return node != client.Nodes.end() && !IsRock(node->second.Kind) ? SurfaceKind::Wood : SurfaceKind::Stone;
}

SurfaceKind OfStructure(const Structure* structure) {
    // The solid may name a structure that is not in the client's table; wood stands in for it.
    if (!structure) return SurfaceKind::Wood;
    if (!StructureDefs::IsGraded(structure->Kind)) {
        const bool barrel = structure->Kind == StructureKind::Barrel || structure->Kind == StructureKind::FuelBarrel;
        return barrel ? SurfaceKind::Metal : SurfaceKind::Wood;
    }
    // Compared by order, so any grade above Metal counts as metal too.
    if (structure->Grade >= BuildGrade::Metal) return SurfaceKind::Metal;
    return structure->Grade == BuildGrade::Stone ? SurfaceKind::Stone : SurfaceKind::Wood;
}

SurfaceKind OfProp(PropMat material) {
    switch (material) {
        case PropMat::Concrete:
        case PropMat::Sandbag:
        case PropMat::Rock: return SurfaceKind::Stone;
        case PropMat::Planks:
        case PropMat::DarkPlanks:
        case PropMat::Log: return SurfaceKind::Wood;
        default: return SurfaceKind::Metal;
    }
}

SurfaceKind OfMonument(MonMat material) {
    switch (material) {
        case MonMat::Concrete:
        case MonMat::Floor:
        case MonMat::Asphalt:
        case MonMat::Plaster:
        case MonMat::Sandbag:
        case MonMat::Barrier: return SurfaceKind::Stone;
        case MonMat::Wood:
        case MonMat::Cardboard: return SurfaceKind::Wood;
        default: return SurfaceKind::Metal;
    }
}

}  // namespace

SurfaceHit Resolve(const GameClient& client, const GroundCover* cover, FxKind kind, Vec3 point, Vec3 incoming) {
    // Without a usable direction the shot is taken to come from straight above, as a zero vector
    // cannot be normalised.
    const Vec3 direction = incoming.LengthSq() > 1e-8f ? incoming.Normalized() : -Vec3::Up;
    SurfaceHit hit{ImpactLooks::FromFx(kind), point, -direction};
    // Flesh keeps the announced point, and its normal points back along the shot. Probing the
    // world could move the mark onto a wall behind the body.
    if (hit.Surface == SurfaceKind::Flesh) return hit;

    const Solid* solid = client.World ? SnapToContact(hit, *client.World, direction) : nullptr;
    // Stays NaN unless the hit turns out to lie over water, so that any comparison of a height
    // with it is false.
    float waterLevel = NaN;
    if (solid) {
        // On other solids the surface suggested by the kind is kept, though the point and normal
        // have already been snapped.
        if (kind == FxKind::HitStructure || solid->Kind == SolidKind::Vehicle) hit.Surface = OfSolid(client, solid);
    } else if (const HeightField* field = client.Field.get()) {
        if (kind == FxKind::BulletDirt || kind == FxKind::Drink || kind == FxKind::ArrowStick)
            hit.Normal = TerrainNormal(*field, hit.Point);
        const float level = Swim::SurfaceAt(*field, point.X, point.Z);
        // There is water only where the ground under the hit lies below the water's surface. A hit
        // above that surface keeps its point, but the level is still passed on.
        if (field->Sample(hit.Point.X, hit.Point.Z) < level) {
            waterLevel = level;
            LiftToWater(hit, level, direction);
        }
    }

    // A metal hit that met no solid may belong to a vehicle whose body is not where the probe
    // passed, so nearness decides.
    const bool vehicleNear = hit.Surface == SurfaceKind::Metal && !solid && VehicleNear(client, hit.Point);
    hit.Surface = ImpactLooks::Refine(hit.Surface, hit.Point.Y, waterLevel, vehicleNear,
                                      GroundAt(cover, hit.Point.X, hit.Point.Z));
    return hit;
}

SurfaceKind GroundAt(const GroundCover* cover, float x, float z) {
    if (!cover) return SurfaceKind::Grass;
    const auto share = [&](std::span<const float> layer) { return GroundCover::Sample(layer, x, z); };
    // Forest counts as dirt at four fifths of its share: 0.2 of dirt and 0.5 of forest make 0.6.
    return ImpactLooks::Ground(share(cover->Sand) + share(cover->Damp), share(cover->Rock),
                               share(cover->Dirt) + 0.8f * share(cover->Forest), cover->SampleGrass(x, z));
}

SurfaceKind OfSolid(const GameClient& client, const Solid* solid) {
    if (!solid) return SurfaceKind::Dirt;
    // The kind must be looked at first, because it decides whether the tag is a prop's material or
    // a monument's.
    switch (solid->Kind) {
        case SolidKind::Node: return OfNode(client, solid->EntityId);
        case SolidKind::Structure: return OfStructure(client.FindStructure(solid->EntityId));
        case SolidKind::Vehicle: return SurfaceKind::Vehicle;
        case SolidKind::Prop: return OfProp(static_cast<PropMat>(solid->Tag));
        case SolidKind::Monument: return OfMonument(static_cast<MonMat>(solid->Tag));
        default: return SurfaceKind::Stone;
    }
}

bool VehicleNear(const GameClient& client, Vec3 point) {
    return std::ranges::any_of(client.Vehicles, [&](const auto& entry) {
        // Measured to the vehicle's position, not its hull, and in squares, which saves the root:
        // 4.5 becomes 20.25.
        return (entry.second->State.Pos - point).LengthSq() < Square(VehicleRange);
    });
}

std::optional<Contact> Probe(const CollisionWorld& world, Vec3 origin, Vec3 direction, float length) {
    const std::optional<RayHit> hit = world.Raycast(origin, direction, length, RayFilter::BlockersOnly);
    if (!hit) return std::nullopt;
    // Only terrain needs backing up; a point on a solid is used as the ray gives it.
    return Contact{hit->Solid ? hit->Point() : BackUpToTerrain(world.Field, hit->Point(), direction), hit->Solid};
}

}  // namespace OstrelKethra::Shared::ImpactSurfaces
