// Scatters ferns, saplings, trunks, stumps and boulders over the island. Some of them block movement and shots,
// so client and server must end up with the same props.
#pragma once

#include <span>
#include <vector>

#include "shared/world/nodes/NodeSpawn.h"
#include "shared/world/scenery/SceneryProp.h"

namespace OstrelKethra::Shared {

class CollisionWorld;
class HeightField;
class MonumentLayout;

namespace Scenery {

inline constexpr int Step = 3;  // Metres between candidate places.

// Keeps clear of the nodes that the field's seed scatters. The world's own list is HeightField::Scenery.
std::vector<SceneryProp> Generate(const HeightField& field);
std::vector<SceneryProp> Generate(const HeightField& field, std::span<const NodeSpawn> nodes);
// One of `count` models, by a hash of the seed.
uint8_t Pick(int count, int32_t seed);

// None or one.
std::vector<SolidPtr> Solids(const SceneryProp& prop);
Aabb Bounds(std::span<const SolidPtr> solids);
void AddSolids(HeightField& field, CollisionWorld& world);
// Takes the props at a monument's site out of the field and, if given, the world. Returns how many there were.
int RemoveUnder(HeightField& field, CollisionWorld* world, const MonumentLayout& monument);

}  // namespace Scenery
}  // namespace OstrelKethra::Shared
