// Which way a landed crate's spent parachute slides off to lie on the ground.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class CollisionWorld;
}

namespace OstrelKethra::Client {

namespace ChuteSide {

// How far from the crate the middle of the sheet comes to lie, and the sheet's size against the open canopy's.
inline constexpr float Slide = 4.4f;
inline constexpr Vector3 CollapsedShape{1.25f, 0.08f, 1.25f};

// `first`, a level unit vector, turned round the crate until the sheet's patch of ground holds nothing
// that stands there. Where every way is crowded, the one with the fewest things in it. `world` may be null.
Vector3 Choose(const CollisionWorld* world, Vector3 crate, int crateId, Vector3 first);

}  // namespace ChuteSide

}  // namespace OstrelKethra::Client
