/*
 * Measures both hands once, in the pose the skeleton holds at construction, then turns the finger
 * bones away from that rest by eased curls. Measure takes the hand's directions from AxesOf, keeps
 * each joint's rest rotation and bend axis, and lets FaceThePalm settle the axis's sign with a
 * trial turn. Apply eases the current poses towards the requested ones and hands them to Pose,
 * which writes the bones. A hand that cannot be measured stays empty and is passed over.
 */
#include "avatar/arms/AvatarFingers.h"

#include <cmath>

#include "platform/anim/Animator.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::array<float, 3> ThumbRange{25.0f, 40.0f, 45.0f};
constexpr std::array<float, 3> FingerRange{80.0f, 95.0f, 65.0f};
constexpr float ProbeDegrees = 10.0f;  // The turn that tells which way a finger closes.
constexpr float TipExtension = 0.3f;   // Of the finger's length, past its last bone when that has no child.

// Our fingers run index to little then thumb; the skeleton's run thumb to little.
Node* BoneOf(const Animator& skeleton, bool left, int finger, int joint) {
    const int skeletonFinger = finger == 4 ? 0 : finger + 1;
    return skeleton.Bone(FingerBone(left, skeletonFinger, joint));
}

Node* ProximalOf(const Animator& skeleton, bool left, int finger) {
    return BoneOf(skeleton, left, finger, 0);
}

struct HandAxes {
    Vector3 Across;  // From the little finger to the index.
    Vector3 Normal;  // Towards the thumb's side of the palm.
    Vector3 Bend;
};

std::optional<HandAxes> AxesOf(const Animator& skeleton, bool left) {
    const Node* hand = skeleton.Bone(SideBone(HumanBone::LeftHand, left));
    const Node* index = ProximalOf(skeleton, left, 0);
    const Node* middle = ProximalOf(skeleton, left, 1);
    const Node* little = ProximalOf(skeleton, left, 3);
    if (!little) little = ProximalOf(skeleton, left, 2);
    // The ring finger can stand in for a missing little one, but without an index or middle finger
    // there is no frame, and the whole hand goes unposed.
    if (!hand || !index || !middle || !little) return std::nullopt;

    const Vector3 along = (middle->Position() - hand->Position()).Normalized();
    const Vector3 across = (index->Position() - little->Position()).Normalized();
    Vector3 normal = Vector3::Cross(along, across).Normalized();
    // The cross product points to opposite sides on the left and right hands, because the index
    // lies on opposite sides of them; the thumb's position brings both to the same side.
    if (const Node* thumb = ProximalOf(skeleton, left, 4);
        thumb && Vector3::Dot(normal, thumb->Position() - hand->Position()) < 0.0f)
        normal = -normal;
    return HandAxes{across, normal, Vector3::Cross(along, normal).Normalized()};
}

// Needs the proximal bone. With no child to mark the end, a last bone 6 cm from the proximal puts
// the tip 0.3 * 6 = 1.8 cm further on.
Vector3 TipOf(const AvatarFingers::Finger& finger) {
    const Node* tip = finger.Bones[2] ? finger.Bones[2] : finger.Bones[1] ? finger.Bones[1] : finger.Bones[0];
    if (tip->ChildCount() > 0) return tip->Child(0)->Position();
    return tip->Position() + (tip->Position() - finger.Bones[0]->Position()) * TipExtension;
}

// The thumb points its own way, so its axis is built square to its first segment instead of the
// fingers' direction. FaceThePalm still has the last word on the sign.
Vector3 ThumbAxis(const AvatarFingers::Finger& finger, const HandAxes& axes) {
    if (!finger.Bones[1]) return axes.Bend;
    const Vector3 direction = (finger.Bones[1]->Position() - finger.Bones[0]->Position()).Normalized();
    Vector3 axis = Vector3::Cross(direction, axes.Normal).Normalized();
    if (Vector3::Dot(axes.Across, Vector3::Cross(axis, direction)) < 0.0f) axis = -axis;
    return axis;
}

// Flips the axes when a small positive turn moves the tip away from the palm.
void FaceThePalm(AvatarFingers::Finger& finger, Vector3 normal) {
    Node& proximal = *finger.Bones[0];
    const Quaternion rest = proximal.LocalRotation();
    const Vector3 before = TipOf(finger);
    proximal.SetLocalRotation(rest * Quaternion::AngleAxis(ProbeDegrees, finger.Axis[0]));
    const Vector3 after = TipOf(finger);
    // The trial turn moves the real bone, so the rest must be put back before anything else reads
    // the skeleton.
    proximal.SetLocalRotation(rest);
    if (Vector3::Dot(normal, after - before) < 0.0f) {
        // One probe at the proximal bone decides for all joints, since their axes come from the
        // same world axis.
        for (Vector3& axis : finger.Axis) axis = -axis;
    }
}

}  // namespace

AvatarFingers::AvatarFingers(const Animator& skeleton) {
    _hands[0] = Measure(skeleton, true);
    _hands[1] = Measure(skeleton, false);
}

std::optional<AvatarFingers::Hand> AvatarFingers::Measure(const Animator& skeleton, bool left) {
    if (!skeleton.Bone(SideBone(HumanBone::LeftHand, left))) return std::nullopt;
    const std::optional<HandAxes> axes = AxesOf(skeleton, left);
    if (!axes) return std::nullopt;

    Hand hand;
    for (int i = 0; i < 5; ++i) {
        Finger& finger = hand[i];
        for (int joint = 0; joint < 3; ++joint) finger.Bones[joint] = BoneOf(skeleton, left, i, joint);
        if (!finger.Bones[0]) continue;
        finger.Present = true;
        finger.Thumb = i == 4;
        finger.Max = finger.Thumb ? ThumbRange : FingerRange;
        const Vector3 worldAxis = finger.Thumb ? ThumbAxis(finger, *axes) : axes->Bend;
        for (int joint = 0; joint < 3; ++joint) {
            const Node* bone = finger.Bones[joint];
            if (!bone) continue;
            finger.Bind[joint] = bone->LocalRotation();
            // Brought into the bone's own space because Pose applies the turn after the rest
            // rotation, on its right.
            finger.Axis[joint] = bone->Rotation().Inverse() * worldAxis;
        }
        FaceThePalm(finger, axes->Normal);
    }
    return hand;
}

void AvatarFingers::Apply(const FingerPose& left, const FingerPose& right, float dt) {
    // Exponential easing depends on elapsed time, not frame count: 0.05 seconds covers 1 -
    // exp(-0.7), about half the gap, in one step or several. A dt of zero or less jumps straight
    // to the goal.
    const float share = dt <= 0.0f ? 1.0f : 1.0f - std::exp(-Rate * dt);
    _curL = FingerPose::Lerp(_curL, left, share);
    _curR = FingerPose::Lerp(_curR, right, share);
    Pose(_hands[0], _curL);
    Pose(_hands[1], _curR);
}

void AvatarFingers::Pose(const std::optional<Hand>& fingers, const FingerPose& pose) {
    if (!fingers || pose.Weight <= 0.001f) return;
    for (int i = 0; i < 5; ++i) {
        const Finger& finger = (*fingers)[i];
        if (!finger.Present) continue;
        const float curl = pose.Curl(i);
        for (int joint = 0; joint < 3; ++joint) {
            Node* bone = finger.Bones[joint];
            if (!bone) continue;
            // Built from the stored rest, not the current rotation, so curls never add up over
            // frames. A curl of 0.5 bends an index finger's middle joint by 0.5 * 95 = 47.5
            // degrees.
            const Quaternion goal =
                finger.Bind[joint] * Quaternion::AngleAxis(curl * finger.Max[joint], finger.Axis[joint]);
            // A partial weight blends from whatever rotation the bone holds now, so repeated calls
            // with nothing resetting the bone in between draw it ever closer to the goal.
            bone->SetLocalRotation(pose.Weight >= 0.999f ? goal
                                                         : Quaternion::Slerp(bone->LocalRotation(), goal, pose.Weight));
        }
    }
}

}  // namespace OstrelKethra::Client
