/*
 * Keeps two equal upright cylinders in the collision world as an animal moves and turns. The pair
 * starts at the origin and unlisted. The first placing only adds it; later placings skip a
 * cylinder that has hardly moved and otherwise remove, move and add it again. The caller holds the
 * pair and remembers whether it has been listed.
 */
#include "shared/combat/animals/AnimalSolids.h"

#include "shared/combat/Degrees.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared::Animals {
namespace {

constexpr float SolidHeightShare = 0.85f;

// Smaller moves are not worth listing the solid anew.
constexpr float PlanTolerance = 0.02f;
constexpr float HeightTolerance = 0.05f;

// The solid stores edges, so its centre is the low edge plus the radius. Checking the low edges is
// enough, because a kind's radius and height never change between calls.
bool IsAt(const Solid& solid, Vec3 foot, float radius) {
    return std::abs(radius + solid.X0 - foot.X) < PlanTolerance &&
           std::abs(radius + solid.Z0 - foot.Z) < PlanTolerance && std::abs(solid.Y0 - foot.Y) < HeightTolerance;
}

void MoveTo(Solid& solid, Vec3 foot, float radius, float height) {
    solid.X0 = foot.X - radius;
    solid.X1 = foot.X + radius;
    solid.Z0 = foot.Z - radius;
    solid.Z1 = foot.Z + radius;
    solid.Y0 = foot.Y;
    solid.Y1 = foot.Y + height;
}

}  // namespace

SolidPtr Body(int id, float radius, const AnimalDef& animal) {
    SolidPtr solid = Solid::Cylinder(SolidKind::Animal, id, 0.0f, 0.0f, radius, 0.0f, animal.Height * SolidHeightShare);
    solid->Mass = Mass(animal);
    return solid;
}

std::array<SolidPtr, 2> MakeSolids(AnimalKind kind, int id) {
    const AnimalDef& animal = Get(kind);
    return {Body(id, SolidRadius(animal), animal), Body(id, SolidRadius(animal), animal)};
}

void PlaceSolids(CollisionWorld& world, std::span<const SolidPtr> solids, bool added, AnimalKind kind, Vec3 position,
                 float yawDeg) {
    const AnimalDef& animal = Get(kind);
    const float radius = SolidRadius(animal);
    const Vec3 ahead = Degrees::Facing(yawDeg) * SolidOffset(animal);
    for (std::size_t index = 0; index < solids.size(); ++index) {
        const SolidPtr& solid = solids[index];
        const Vec3 foot = index == 0 ? position + ahead : position - ahead;
        if (added && IsAt(*solid, foot, radius)) continue;
        // Taken out before its bounds change, so that the world still sees the bounds under which
        // it was listed.
        if (added) world.Remove(solid);
        MoveTo(*solid, foot, radius, animal.Height * SolidHeightShare);
        world.Add(solid);
    }
}

void RemoveSolids(CollisionWorld& world, std::span<const SolidPtr> solids) {
    for (const SolidPtr& solid : solids) world.Remove(solid);
}

}  // namespace OstrelKethra::Shared::Animals
