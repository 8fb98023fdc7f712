/*
 * Poses an arm on a private copy of its bones, then writes the result back to the scene. Read has
 * to succeed first: it copies the local transforms from upper arm to hand and the world placement
 * of the parent. SetRotation, called directly or through Aim and Roll, changes the copy, and Write
 * stores the upper and lower arm's rotations in the nodes. World transforms are composed on
 * demand: `_fresh` counts the links from the top that are up to date, and a change lowers it to
 * the link changed.
 */
#include "avatar/arms/ArmChain.h"

#include <cmath>
#include <limits>

#include "platform/scene/Composition.h"

namespace OstrelKethra::Client {
namespace {

// The angle from one direction to another about an axis, both taken in the plane across it.
float AngleAbout(Vector3 from, Vector3 to, Vector3 axis) {
    const float lengths = from.Length() * to.Length();
    // Keeps the division below from running on a length of almost zero.
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where the arc cosine is undefined. The result
    // is 0 to 180 degrees, so the sign has to come from the cross product.
    const float angle = AcosDeg(Clamp(Vector3::Dot(from, to) / lengths, -1.0f, 1.0f));
    return Vector3::Dot(axis, Vector3::Cross(from, to)) < 0.0f ? -angle : angle;
}

}  // namespace

// Fails if the upper arm has no parent, if the hand does not hang below it within MostLinks, or if
// the lower arm is not strictly between them. A failure may already have overwritten part of the
// copy, so use the chain only after a Read that returned true.
bool ArmChain::Read(const Node& upper, const Node& lower, const Node& hand) {
    const Node* parent = upper.Parent();
    if (!parent) return false;
    // From the hand up, then turned round so that the upper arm comes first.
    std::array<const Node*, MostLinks> links{};
    int count = 0;
    const Node* at = &hand;
    // Stops one short of the array's size, which leaves a slot for the upper arm.
    for (; at && at != &upper && count < MostLinks - 1; at = at->Parent())
        links[static_cast<std::size_t>(count++)] = at;
    if (at != &upper) return false;
    links[static_cast<std::size_t>(count++)] = &upper;
    _lower = -1;
    for (int i = 0; i < count; ++i) {
        // With four links, i = 0 takes links[3], the upper arm, and i = 3 takes links[0], the
        // hand.
        const Node& node = *links[static_cast<std::size_t>(count - 1 - i)];
        _local[static_cast<std::size_t>(i)] = {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
        if (&node == &lower) _lower = i;
    }
    if (_lower <= 0 || _lower >= count - 1) return false;
    _count = count;

    Vector3 signs = Vector3::One;
    for (const Node* above = parent; above; above = above->Parent())
        signs = Vector3::Scale(signs, SignsOf(above->LocalScale()));
    _parent = {parent->LocalToWorld(), parent->Rotation(), signs};
    _fresh = 0;
    _shoulder = (_parent.Matrix * Vector4(_local[0].Position, 1.0f)).XYZ();
    _posed = false;
    return true;
}

// Leaves the nodes alone if nothing was turned since Read. A rotation set on the hand stays in the
// copy.
void ArmChain::Write(Node& upper, Node& lower) const {
    if (!_posed) return;
    upper.SetLocalRotation(_local[0].Rotation);
    lower.SetLocalRotation(_local[static_cast<std::size_t>(_lower)].Rotation);
}

int ArmChain::LinkOf(Bone bone) const {
    switch (bone) {
        case Bone::Upper: return 0;
        case Bone::Lower: return _lower;
        case Bone::Hand: break;
    }
    return _count - 1;
}

const ArmChain::World& ArmChain::WorldOf(int link) const {
    // Link -1 stands for the parent, so the upper arm needs no special case in the callers.
    if (link < 0) return _parent;
    // Composes only what is missing: with `_fresh` at 1, asking for link 3 builds 1, 2 and 3. This
    // fills the cache from a const method, so two threads must not query one chain at once.
    for (; _fresh <= link; ++_fresh) {
        const World& above = _fresh == 0 ? _parent : _world[static_cast<std::size_t>(_fresh - 1)];
        const Local& own = _local[static_cast<std::size_t>(_fresh)];
        _world[static_cast<std::size_t>(_fresh)] = {above.Matrix * Matrix4::TRS(own.Position, own.Rotation, own.Scale),
                                                    WorldRotationUnder(above.Rotation, above.Signs, own.Rotation),
                                                    Vector3::Scale(above.Signs, SignsOf(own.Scale))};
    }
    return _world[static_cast<std::size_t>(link)];
}

// Without composing the link itself: the last column of its matrix is its parent's matrix times its own last
// column, the position. The upper arm's never moves, since its parent does not.
Vector3 ArmChain::Position(Bone bone) const {
    const int link = LinkOf(bone);
    if (link == 0) return _shoulder;
    if (link < _fresh) return _world[static_cast<std::size_t>(link)].Matrix.Position();
    return (WorldOf(link - 1).Matrix * Vector4(_local[static_cast<std::size_t>(link)].Position, 1.0f)).XYZ();
}

Quaternion ArmChain::Rotation(Bone bone) const {
    const int link = LinkOf(bone);
    if (link < _fresh) return _world[static_cast<std::size_t>(link)].Rotation;
    const World& above = WorldOf(link - 1);
    return WorldRotationUnder(above.Rotation, above.Signs, _local[static_cast<std::size_t>(link)].Rotation);
}

void ArmChain::SetRotation(Bone bone, Quaternion rotation) {
    const int link = LinkOf(bone);
    const World& above = WorldOf(link - 1);
    _local[static_cast<std::size_t>(link)].Rotation =
        Settled(LocalRotationUnder(above.Rotation, above.Signs, rotation));
    // The link and all below it have moved, while those above stay valid. Min keeps a count that
    // is already lower, since those links were never composed.
    _fresh = Min(_fresh, link);
    _posed = true;
}

// `child` and `towards` are world points. The turn is applied on the left, in world space, on top
// of the present rotation; if either point lies within 0.1 mm of the bone there is no direction to
// turn, and nothing changes.
void ArmChain::Aim(Bone bone, Vector3 child, Vector3 towards) {
    const Vector3 at = Position(bone);
    const Vector3 from = child - at;
    const Vector3 to = towards - at;
    if (from.LengthSq() < 1e-8f || to.LengthSq() < 1e-8f) return;
    SetRotation(bone, Quaternion::FromTo(from, to) * Rotation(bone));
}

void ArmChain::Roll(Bone bone, Vector3 axis, Vector3 hingeLocal, Vector3 hinge) {
    const Quaternion rotation = Rotation(bone);
    Vector3 current = rotation * hingeLocal;
    // Flattening both directions across the axis leaves only the twist about it. A hinge almost
    // parallel to the axis shrinks to nearly nothing, and the check below then leaves the bone as
    // it is.
    if (axis.LengthSq() >= std::numeric_limits<float>::min()) {
        current = Vector3::ProjectOnPlane(current, axis);
        hinge = Vector3::ProjectOnPlane(hinge, axis);
    }
    if (current.LengthSq() < 1e-6f || hinge.LengthSq() < 1e-6f) return;
    SetRotation(bone, Quaternion::AngleAxis(AngleAbout(current, hinge, axis), axis) * rotation);
}

}  // namespace OstrelKethra::Client
