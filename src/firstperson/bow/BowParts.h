// Small functions on a held bow that the first-person view, the third-person body and the icon studio share: finding
// the bow in a held model, bending its string to a point, reading where its nocked arrow lies and points, and the
// two fingers of a hand that draw the string.
#pragma once

#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::BowParts {

// The nocked arrow, a direct child of the bow's root; its origin is its head.
inline constexpr std::string_view ArrowPart = "Part_Arrow";

// The drawing fingers of one hand; either may be missing.
struct Fingers {
    Node* Index = nullptr;
    Node* Middle = nullptr;

    bool Valid() const { return Index && Middle; }
    // Between the two, in the world.
    Vector3 Point() const { return (Index->Position() + Middle->Position()) * 0.5f; }

    // The distal bones of that hand, or the intermediate ones where the rig lacks them.
    static Fingers Of(const Animator* bones, bool left);
    static Node* Bone(const Animator& bones, HumanBone bone, HumanBone fallback);
};

// The bow's root below a held model: the parent of its nock; null without one.
Node* RootOf(Node* held);
// Bends the string to a world point, or to the rest nock without one; returns the draw the string shows.
float Pose(Node* root, const Vector3* fingers, bool nocked);
// The nock's place and the shown arrow's way, in the world; false when there is no shown arrow.
bool ArrowWay(Node* root, Vector3& tail, Vector3& way);

}  // namespace OstrelKethra::Client::BowParts
