// Where a player can be hit. The server judges shots and blows with these queries; any thread may run them.
// PlayerStance.h helps to fill in a `HitBody`.
#pragma once

#include <optional>
#include <vector>

#include "shared/combat/hits/PlayerHitTable.h"
#include "shared/combat/hits/PlayerStance.h"

namespace OstrelKethra::Shared::PlayerHits {

// The nearest hit. Allocates nothing.
std::optional<BodyHit> Ray(const HitBody& body, const HitRay& ray, const Table& table = Load());
// Whether the ray passes within `radius` of `centre` in its first `max` metres.
bool SphereNear(Vec3 origin, Vec3 direction, Vec3 centre, float radius, float max);

// Replaces the contents of `into` with the body's capsules in world space, the upper half's first.
void World(const HitBody& body, std::vector<HitCapsule>& into, const Table& table = Load());
// The highest world height that the body reaches.
float Top(const HitBody& body, const Table& table = Load());
// The mean centre of a part's capsules, in the world.
std::optional<Vec3> PartCentre(const HitBody& body, AnimalHitPart part, const Table& table = Load());

}  // namespace OstrelKethra::Shared::PlayerHits
