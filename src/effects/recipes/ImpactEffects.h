// What flies off a surface that is struck, and the mark that stays. All of it grows with the distance, so that far hits
// can still be read.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/combat/ImpactLooks.h"

namespace OstrelKethra::Shared {
class CollisionWorld;
}

namespace OstrelKethra::Client {

class FxEmitter;
class ImpactDecals;

namespace ImpactEffects {

struct Blow {
    SurfaceKind Surface = SurfaceKind::Dirt;
    Vector3 At;
    Vector3 Normal;     // Both unit vectors.
    Vector3 Direction;  // Into the surface.
    bool Melee = false;
    bool Decal = false;  // May leave a hole or a scuff. Blood pools regardless.
};

// Without a `world` there is nothing for blood to pool on.
void Hit(FxEmitter& fx, ImpactDecals& decals, const CollisionWorld* world, const Blow& blow);

}  // namespace ImpactEffects
}  // namespace OstrelKethra::Client
