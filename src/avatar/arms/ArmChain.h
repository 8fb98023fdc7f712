// One arm's bones as plain values: where the upper arm's parent stands in the world, and the local transforms from the
// upper arm down to the hand, composed exactly as the scene composes its nodes. A reach poses the arm on a chain at
// the cost of arithmetic alone, and writes the pose to the bones once. Positions and rotations are in the world.
#pragma once

#include <array>

#include "platform/math/Matrix4.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class ArmChain {
public:
    enum class Bone { Upper, Lower, Hand };

    // Reads the bones as they stand. False when the upper arm has no parent, or the hand does not hang below the
    // forearm and the forearm below the upper arm within a few links.
    bool Read(const Node& upper, const Node& lower, const Node& hand);
    // Gives the upper arm and the forearm the rotations posed here, if any was.
    void Write(Node& upper, Node& lower) const;

    Vector3 Position(Bone bone) const;
    Quaternion Rotation(Bone bone) const;
    void SetRotation(Bone bone, Quaternion rotation);

    // Turns the bone so that the point `child`, which it carries, swings towards `towards`.
    void Aim(Bone bone, Vector3 child, Vector3 towards);
    // Turns the bone about `axis` so that its own `hingeLocal` lines up with `hinge` across that axis.
    void Roll(Bone bone, Vector3 axis, Vector3 hingeLocal, Vector3 hinge);

private:
    static constexpr int MostLinks = 6;

    struct Local {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale = Vector3::One;
    };
    struct World {
        Matrix4 Matrix;
        Quaternion Rotation;
        Vector3 Signs = Vector3::One;  // Of the scales from the root down.
    };

    int LinkOf(Bone bone) const;
    // The world transform of a link, or of the upper arm's parent for -1, composing the stale links above it.
    const World& WorldOf(int link) const;

    std::array<Local, MostLinks> _local{};
    int _count = 0;  // Links from the upper arm to the hand, both counted.
    int _lower = 0;
    World _parent;
    Vector3 _shoulder;  // Where the upper arm lies.
    mutable std::array<World, MostLinks> _world{};
    mutable int _fresh = 0;  // Links below this one are composed.
    bool _posed = false;     // A rotation was set since the bones were read.
};

}  // namespace OstrelKethra::Client
