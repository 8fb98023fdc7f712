/*
 * Adds segment bones to both forearms and shares the hand's roll among them. The constructor makes
 * both sides before it rebinds any renderer, and becomes active only at the end. Apply then reads
 * the posed bones, so it has to follow the pose in each frame, and Roll reports what it stored.
 */
#include "avatar/body/ArmTwist.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {

ArmTwist::ArmTwist(const Animator& skeleton, std::span<SkinnedMeshRenderer* const> renderers) {
    for (const bool left : {true, false}) {
        std::optional<Side> side = MakeSide(skeleton, left);
        if (!side) return;
        _sides[left ? 0 : 1] = side;
    }
    for (SkinnedMeshRenderer* renderer : renderers) {
        if (renderer) Rebind(*renderer);
    }
    _active = true;
}

std::optional<ArmTwist::Side> ArmTwist::MakeSide(const Animator& skeleton, bool left) {
    Node* lower = skeleton.Bone(SideBone(HumanBone::LeftLowerArm, left));
    Node* hand = skeleton.Bone(SideBone(HumanBone::LeftHand, left));
    // The hand's local position serves as the forearm's axis, which holds only for a direct child.
    if (!lower || !hand || hand->Parent() != lower) return std::nullopt;
    Side side;
    side.Lower = lower;
    side.Hand = hand;
    side.AxisLocal = hand->LocalPosition();
    side.BindRel = lower->Rotation().Inverse() * hand->Rotation();
    for (int k = 1; k <= Segments; ++k) {
        const Vector3 along = hand->LocalPosition() * (static_cast<float>(k) / Segments);
        side.Twist[static_cast<std::size_t>(k - 1)] = Node::Create("ForearmTwist" + std::to_string(k), lower, along);
    }
    return side;
}

float ArmTwist::Roll(bool left) const {
    const std::optional<Side>& side = _sides[left ? 0 : 1];
    return side ? side->Roll : 0.0f;
}

void ArmTwist::Apply() {
    for (std::optional<Side>& side : _sides) {
        if (!side) continue;
        side->Roll = Enabled ? RollOf(*side->Lower, *side->Hand, side->BindRel) : 0.0f;
        const Vector3 axis = side->AxisLocal.Normalized();
        for (int k = 1; k <= Segments; ++k) {
            // A roll of 90 degrees gives the segments 15, 30, 45, 60, 75 and 90.
            const float share = side->Roll * static_cast<float>(k) / Segments;
            side->Twist[static_cast<std::size_t>(k - 1)]->SetLocalRotation(Quaternion::AngleAxis(share, axis));
        }
    }
}

float ArmTwist::RollOf(const Node& lower, const Node& hand, Quaternion bindRel) {
    const Quaternion toForearm = lower.Rotation().Inverse();
    // The hand's turn since rest, in the forearm's space; it is the identity at rest.
    const Quaternion away = toForearm * hand.Rotation() * bindRel.Inverse();
    const Vector3 axis = (toForearm * (hand.Position() - lower.Position())).Normalized();
    // Keeping only the part of the rotation along the forearm, then normalising it, drops the
    // wrist's bending and leaves the roll.
    const Vector3 along = axis * Vector3::Dot(away.XYZ(), axis);
    const float length = std::sqrt(along.LengthSq() + away.W * away.W);
    // A half turn square to the forearm has no roll to extract.
    if (length < 1e-6f) return 0.0f;
    const Quaternion twist(along.X / length, along.Y / length, along.Z / length, away.W / length);
    float degrees = 0.0f;
    Vector3 own;
    twist.ToAngleAxis(degrees, own);
    // Takes the short way round: 350 degrees becomes -10.
    if (degrees > 180.0f) degrees -= 360.0f;
    // The extracted axis may point back towards the elbow, and the angle's sign is then reversed.
    return Vector3::Dot(axis, own) < 0.0f ? -degrees : degrees;
}

}  // namespace OstrelKethra::Client
