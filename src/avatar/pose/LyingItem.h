// The item in the hand of a body lying down. Nothing holds it: it hangs from the fist as the hold last placed it, and
// where the falling clip leaves the fist turned up or down, a long item stood up through the ground beside the body
// (a spear lying dead by its full length). It is turned about the fist to lie along the ground, as the lift and the
// tilt of the lying body fade in, and back as they fade out.
#pragma once

#include "hands/hold/HoldSpec.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class CollisionWorld;
}

namespace OstrelKethra::Client {

class LyingItem {
public:
    // Standing: the item's place in the fist as the hold left it.
    void Keep(Node* held);
    // Down, or on the way up: `share` of the way from that place to one along the ground under the fist.
    void Lay(Node* held, const HoldSpec& spec, Vector3 hips, float share, const Shared::CollisionWorld* world);

private:
    // The way the item's length runs in its own space: a gun's barrel, every other item's handle.
    static Vector3 Length(const HoldSpec& spec);

    Handle<Node> _held;
    Vector3 _position;
    Quaternion _rotation;
};

}  // namespace OstrelKethra::Client
