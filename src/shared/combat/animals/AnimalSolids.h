// The two upright cylinders that stand for an animal's body in the collision world.
#pragma once

#include <array>
#include <span>

#include "shared/combat/animals/Animals.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared {

class CollisionWorld;

namespace Animals {

// One cylinder at the world's origin.
SolidPtr Body(int id, float radius, const AnimalDef& animal);
// The front and the hind cylinder, not yet placed.
std::array<SolidPtr, 2> MakeSolids(AnimalKind kind, int id);
// Moves the cylinders to the animal and lists them in the world. `added` says that an earlier call has listed them.
void PlaceSolids(CollisionWorld& world, std::span<const SolidPtr> solids, bool added, AnimalKind kind, Vec3 position,
                 float yawDeg);
void RemoveSolids(CollisionWorld& world, std::span<const SolidPtr> solids);

}  // namespace Animals
}  // namespace OstrelKethra::Shared
