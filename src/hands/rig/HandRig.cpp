/*
 * Reads a character's hand in its current pose and keeps what is needed to bend and measure its
 * fingers later. The constructor's order matters: the bones are found, the palm's frame is taken
 * from them, each joint gets its axes from that frame, and the skin is measured last, with the rig
 * itself passed in. Directions are worked out in world space and stored in the space of the hand
 * or bone, so they hold wherever the hand moves. A missing bone ends the work before Valid is set.
 */
#include "hands/rig/HandRig.h"

#include <algorithm>

#include "hands/rig/HandPose.h"
#include "hands/rig/SkinMeasurement.h"
#include "platform/anim/Animator.h"

namespace OstrelKethra::Client {
namespace {

constexpr float TipOverhang = 0.85f;  // Of the middle phalanx, for a distal bone without an end bone.

// The point that the thumb closes towards, in palm lengths from the wrist.
constexpr float ThumbAimAlong = 0.55f;
constexpr float ThumbAimOut = 0.3f;

// Radii in palm lengths, for a hand whose skin cannot be measured.
constexpr float DefaultFingerRadius = 0.085f;
constexpr float DefaultThumbRadius = 0.11f;
constexpr float TaperPerPhalanx = 0.12f;

constexpr std::size_t FewestSkinPoints = 4;

struct JointAxes {
    Vector3 Flex;
    Vector3 Side;
};

// A finger closes towards the palm's normal, and spreads towards the index side.
JointAxes FingerAxes(Vector3 direction, const PalmFrame& palm) {
    // A small turn about the normal moves the finger along Cross(normal, direction). If that leads
    // away from the index side, the axis is flipped, so a positive angle means the same on both
    // hands.
    const bool spreadsTowardsIndex = Vector3::Dot(palm.Across, Vector3::Cross(palm.Normal, direction)) >= 0.0f;
    return {Vector3::Cross(direction, palm.Normal).Normalized(), spreadsTowardsIndex ? palm.Normal : -palm.Normal};
}

// The thumb closes towards a point over the palm, and spreads towards the fingers.
JointAxes ThumbAxes(Vector3 start, Vector3 direction, const PalmFrame& palm) {
    const Vector3 aim = palm.Wrist + (palm.Along * ThumbAimAlong + palm.Normal * ThumbAimOut) * palm.Length;
    const Vector3 toAim = Vector3::ProjectOnPlane(aim - start, direction);
    // A thumb that already points straight at the aim leaves nothing after the projection, and
    // normalizing that would give no usable direction.
    const Vector3 closing = toAim.LengthSq() < 1e-8f ? palm.Normal : toAim.Normalized();
    const bool spreadsBackwards = Vector3::Dot(palm.Along, Vector3::Cross(closing, direction)) < 0.0f;
    return {Vector3::Cross(direction, closing).Normalized(), spreadsBackwards ? -closing : closing};
}

float DefaultRadius(int joint, float palmLength) {
    const float atKnuckle = HandRig::IsThumb(joint) ? DefaultThumbRadius : DefaultFingerRadius;
    // The radius shrinks by 12% of its knuckle value per phalanx: a fingertip gets 0.085 * (1 -
    // 0.24) = 0.0646 palm lengths.
    return atKnuckle * palmLength * (1.0f - TaperPerPhalanx * static_cast<float>(HandRig::PhalanxOf(joint)));
}

// A grid of sixteen points raised 0.16 palm lengths out of the palm, in the hand's space, to stand
// in for skin that was not measured.
std::vector<Vector3> FlatPalm(const Node& hand, const PalmFrame& palm) {
    std::vector<Vector3> points;
    for (const float along : {0.35f, 0.53f, 0.71f, 0.89f}) {
        for (const float across : {-0.3f, -0.1f, 0.1f, 0.3f}) {
            const Vector3 offset = palm.Along * along + palm.Across * across + palm.Normal * 0.16f;
            points.push_back(hand.InverseTransformPoint(palm.Wrist + offset * palm.Length));
        }
    }
    return points;
}

std::vector<Vector3> ContactArea(const std::vector<Vector3>& measured, const Node& hand, const PalmFrame& palm) {
    std::vector<Vector3> kept;
    std::ranges::copy_if(measured, std::back_inserter(kept),
                         [&](Vector3 point) { return palm.IsOverContactArea(hand.TransformPoint(point)); });
    // When the filter leaves too few points, the whole measured palm is used instead.
    return kept.size() >= SkinMeasurement::FewestPalmPoints ? kept : measured;
}

}  // namespace

bool PalmFrame::IsOverContactArea(Vector3 point) const {
    const float along = AlongShare(point);
    return along > 0.3f && along < 1.02f && std::abs(AcrossShare(point)) < 0.55f;
}

PerJoint<std::shared_ptr<const PatchedSkin>> HandRig::NoSkin() {
    PerJoint<std::shared_ptr<const PatchedSkin>> none;
    none.fill(PatchedSkin::None());
    return none;
}

HandRig::HandRig(const Animator& character, bool left) : Left(left) {
    if (!FindBones(character)) return;
    BindPalm();
    const PalmFrame palm = PalmW();
    for (int joint = 0; joint < Count; ++joint) BindJoint(joint, palm);
    Measure(*character.GetNode(), palm);
    Valid = true;
}

Node* HandRig::FingerBoneOf(const Animator& character, bool left, int finger, int phalanx) {
    // The skeleton's numbering starts with the thumb, ours ends with it: index 0 becomes 1, little
    // 3 becomes 4, and thumb 4 wraps to 0.
    const int thumbFirst = (finger + 1) % Finger::Count;
    return character.Bone(FingerBone(left, thumbFirst, phalanx));
}

Vector3 HandRig::FingerTip(const Node& intermediate, const Node& distal) {
    if (distal.ChildCount() > 0) return distal.Child(0)->Position();
    // With a middle phalanx of 3 cm, the tip lies 2.55 cm beyond the distal bone.
    return distal.Position() + (distal.Position() - intermediate.Position()) * TipOverhang;
}

int HandRig::IdOf(const Node* bone) const {
    if (!bone) return -1;
    if (bone == Hand) return HandBone;
    for (int joint = 0; joint < Count; ++joint) {
        if (bone == Bone[joint]) return joint;
        // An end bone has no number of its own and counts as the distal joint it hangs from.
        if (PhalanxOf(joint) == Phalanx::Distal && bone->Parent() == Bone[joint]) return joint;
    }
    return -1;
}

Quaternion HandRig::RotationOf(int joint, float flex, float side) const {
    Quaternion rotation = Bind[joint];
    if (side != 0.0f) rotation *= Quaternion::AngleAxis(side, Side[joint]);
    // Flex is multiplied in after the spread, so its axis turns with the spread finger. Swapping
    // the two would change every pose that uses both.
    if (flex != 0.0f) rotation *= Quaternion::AngleAxis(flex, Flex[joint]);
    return rotation;
}

bool HandRig::FindBones(const Animator& character) {
    Hand = character.Bone(SideBone(HumanBone::LeftHand, Left));
    if (!Hand) return false;
    for (int joint = 0; joint < Count; ++joint) {
        Bone[joint] = FingerBoneOf(character, Left, FingerOf(joint), PhalanxOf(joint));
        if (!Bone[joint]) return false;
        // HandPose::Chain multiplies neighbouring joints directly, so no other bone may lie
        // between them. Only a knuckle may have one above it, which RootPre covers.
        if (PhalanxOf(joint) != Phalanx::Proximal && Bone[joint]->Parent() != Bone[joint - 1]) return false;
    }
    return true;
}

void HandRig::BindPalm() {
    const auto knuckle = [&](int finger) { return A(Id(finger, Phalanx::Proximal)); };
    const Vector3 wrist = Hand->Position();
    const Vector3 toKnuckles = knuckle(Finger::Middle) - wrist;
    const Vector3 along = toKnuckles.Normalized();
    const Vector3 across = (knuckle(Finger::Index) - knuckle(Finger::Little)).Normalized();
    const Vector3 normal = Vector3::Cross(along, across).Normalized();
    // The cross product points out of the palm on one hand and out of the back on the other. The
    // thumb's side decides the sign for both.
    const float thumbSide = SignOrOne(Vector3::Dot(knuckle(Finger::Thumb) - wrist, normal));

    PalmNormal = Hand->InverseTransformDirection(normal * thumbSide).Normalized();
    Across = Hand->InverseTransformDirection(across).Normalized();
    Along = Hand->InverseTransformDirection(along).Normalized();
    // Divided by the hand's scale to be in its own space: 0.2 in the world at scale 2 is stored as
    // 0.1.
    PalmLength = toKnuckles.Length() / WorldScaleOf(*Hand);
}

void HandRig::BindJoint(int joint, const PalmFrame& palm) {
    const Node& bone = *Bone[joint];
    Bind[joint] = bone.LocalRotation();
    LocalPos[joint] = bone.LocalPosition();
    LocalScale[joint] = bone.LocalScale();
    // Keeps the bones between the hand and the knuckle as one fixed matrix, so HandPose does not
    // follow them if they move later.
    if (PhalanxOf(joint) == Phalanx::Proximal && bone.Parent() != Hand)
        RootPre[FingerOf(joint)] = Hand->WorldToLocal() * bone.Parent()->LocalToWorld();

    const Vector3 end = PhalanxOf(joint) == Phalanx::Distal ? FingerTip(*Bone[joint - 1], bone) : A(joint + 1);
    const Vector3 direction = (end - bone.Position()).Normalized();
    const JointAxes axes = IsThumb(joint) ? ThumbAxes(bone.Position(), direction, palm) : FingerAxes(direction, palm);
    End[joint] = bone.InverseTransformPoint(end);
    Flex[joint] = bone.InverseTransformDirection(axes.Flex).Normalized();
    Side[joint] = bone.InverseTransformDirection(axes.Side).Normalized();
    // The part of the closing direction that is square to the bone, which is where the finger's
    // pad faces.
    Pad[joint] = bone.InverseTransformDirection(Vector3::Cross(axes.Flex, direction)).Normalized();
}

void HandRig::Measure(const Node& character, const PalmFrame& palm) {
    const std::shared_ptr<const SkinMeasurement> shared = SkinMeasurement::Of(*this, character);
    const SkinMeasurement& measured = *shared;
    for (int joint = 0; joint < Count; ++joint) {
        const auto localRadius = [&](float measuredRadius) {
            // A radius of zero means nothing was measured. Dividing by the bone's scale here is
            // undone by HandPose::ScaleOf when the radius is read.
            return (measuredRadius > 0.0f ? measuredRadius : DefaultRadius(joint, palm.Length)) /
                   WorldScaleOf(*Bone[joint]);
        };
        PadRadius[joint] = localRadius(measured.Pad[joint]);
        Girth[joint] = localRadius(measured.Girth[joint]);
        // The pointer shares ownership of the whole measurement while pointing at one joint's
        // skin, so the measurement lives as long as any rig uses it. With fewer points the joint
        // keeps the skin it had.
        if (measured.Skin[joint].Size() >= FewestSkinPoints) Skin[joint] = {shared, &measured.Skin[joint]};
        HandPose::ReserveFor(*Skin[joint]);
    }
    ThumbBall = {shared, &measured.ThumbBall};
    HandPose::ReserveFor(*ThumbBall);
    RootPads = measured.RootPads;
    PalmSkin = measured.Palm.empty() ? FlatPalm(*Hand, palm) : ContactArea(measured.Palm, *Hand, palm);
}

}  // namespace OstrelKethra::Client
