// The server announces a hit only as a kind and a point. This finds what it really struck, where, and which way the
// surface faces there, so that it looks and sounds right.
#pragma once

#include <optional>

#include "shared/combat/FxKind.h"
#include "shared/combat/ImpactLooks.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

class CollisionWorld;
class GameClient;
class GroundCover;
struct Solid;

struct SurfaceHit {
    SurfaceKind Surface = SurfaceKind::Dirt;
    Vec3 Point;
    Vec3 Normal;
};

// `cover` may be null everywhere; then all ground is grass.
namespace ImpactSurfaces {

struct Contact {
    Vec3 Point;
    const Shared::Solid* Solid = nullptr;  // Null for the terrain.
};

// `incoming` runs from the shooter towards the point, and need not be a unit vector.
SurfaceHit Resolve(const GameClient& client, const GroundCover* cover, FxKind kind, Vec3 point, Vec3 incoming);

// Sand, Stone, Dirt or Grass.
SurfaceKind GroundAt(const GroundCover* cover, float x, float z);
// Dirt, which stands for "some ground", when there is no solid.
SurfaceKind OfSolid(const GameClient& client, const Solid* solid);
bool VehicleNear(const GameClient& client, Vec3 point);
// The first blocking solid or terrain along a unit direction. Unlike a plain ray it ends on the terrain, not below it.
std::optional<Contact> Probe(const CollisionWorld& world, Vec3 origin, Vec3 direction, float length);

}  // namespace ImpactSurfaces
}  // namespace OstrelKethra::Shared
