/*
 * Takes the measure of one arm while the model stands in its bind pose, and later tells how far
 * the wrist has turned from it. The constructor finds the bones and records lengths and rotations,
 * then measures the palm and, from the palm's frame, the axes that the fingers bend about. Wrist
 * and Roll read the live bones against those records, so an arm built in another pose would take
 * that pose for rest.
 */
#include "firstperson/arms/character/ArmSkeleton.h"

#include <fmt/format.h>
#include <stdexcept>

#include "hands/rig/HandRig.h"
#include "platform/anim/Animator.h"

namespace OstrelKethra::Client {
namespace {

Node* Required(Node* bone, std::string_view name) {
    if (!bone) throw std::runtime_error(fmt::format("the model has no {} bone", name));
    return bone;
}

Node* ArmBone(const Animator& character, HumanBone leftBone, bool left) {
    const HumanBone bone = SideBone(leftBone, left);
    return Required(character.Bone(bone), NameOf(bone));
}

}  // namespace

Vector3 ArmSkeleton::FingerChain::SegEnd(int phalanx) const {
    return phalanx == Phalanx::Distal ? Joints[phalanx].Bone->TransformPoint(Tip)
                                      : Joints[phalanx + 1].Bone->Position();
}

// Members are initialised in the order the header declares them, so the bones must stay declared
// ahead of the lengths and rotations read from them. ForearmDirection can be called this early
// because it needs only Lower and Hand.
ArmSkeleton::ArmSkeleton(const Animator& character, bool left)
    : Left(left),
      Model(character.GetNode()),
      Upper(ArmBone(character, HumanBone::LeftUpperArm, left)),
      Lower(ArmBone(character, HumanBone::LeftLowerArm, left)),
      Hand(ArmBone(character, HumanBone::LeftHand, left)),
      UpperPos(Upper->LocalPosition()),
      UpperBind(Upper->LocalRotation()),
      LowerBind(Lower->LocalRotation()),
      HandRel(Lower->Rotation().Inverse() * Hand->Rotation()),
      UpperLen(Vector3::Distance(Upper->Position(), Lower->Position())),
      LowerLen(Vector3::Distance(Lower->Position(), Hand->Position())),
      ForeRest(Hand->InverseTransformDirection(ForearmDirection())) {
    for (int finger = 0; finger < Finger::Count; ++finger) {
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
            Fingers[finger].Joints[phalanx].Bone = HandRig::FingerBoneOf(character, left, finger, phalanx);
    }
    // MeasureFinger reads Along, GripRot and PalmInGrip, so the palm has to be measured first.
    MeasurePalm();
    for (int finger = 0; finger < Finger::Count; ++finger) MeasureFinger(finger);
}

void ArmSkeleton::MeasurePalm() {
    const auto knuckle = [&](int finger) { return Fingers[finger].Joints[Phalanx::Proximal].Bone; };
    const auto fromWrist = [&](Node* bone) {
        return Hand->InverseTransformDirection(Required(bone, "knuckle")->Position() - Hand->Position());
    };

    const Vector3 toKnuckles = fromWrist(knuckle(Finger::Middle));
    // A model without a little finger spans its palm to the ring finger; with neither, fromWrist
    // throws.
    Node* const outermost = knuckle(Finger::Little) ? knuckle(Finger::Little) : knuckle(Finger::Ring);
    PalmLen = toKnuckles.Length();
    Along = toKnuckles.Normalized();
    Across = (fromWrist(knuckle(Finger::Index)) - fromWrist(outermost)).Normalized();
    Vector3 normal = Vector3::Cross(Along, Across).Normalized();
    // The cross product points out of the palm on one hand and out of the back on the other; the
    // thumb's side settles which. Without a thumb its sign is left as it came.
    if (knuckle(Finger::Thumb)) normal *= SignOrOne(Vector3::Dot(normal, fromWrist(knuckle(Finger::Thumb))));

    GripPos = Hand->InverseTransformVector(Hand->TransformDirection((Along * GripAlong + normal * GripOut) * PalmLen));
    GripRot = Quaternion::LookRotation(Across, -Along);
    PalmInGrip = GripRot.Inverse() * normal;
}

void ArmSkeleton::MeasureFinger(int finger) {
    FingerChain& chain = Fingers[finger];
    const Vector3 normal = Hand->TransformDirection(GripRot * PalmInGrip);
    // A turn about this line by positive degrees carries the fingers from Along towards the palm's
    // normal, so a larger flex closes the hand.
    const Vector3 knuckleLine = Vector3::Cross(Hand->TransformDirection(Along), normal).Normalized();

    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        FingerJoint& joint = chain.Joints[phalanx];
        if (!joint.Bone) continue;
        const Node* next = phalanx == Phalanx::Distal ? nullptr : chain.Joints[phalanx + 1].Bone;
        const Vector3 segment = next ? next->Position() - joint.Bone->Position()
                                     : joint.Bone->Position() - joint.Bone->Parent()->Position();
        // The thumb lies at an angle of its own, so it bends about an axis square to its own
        // segment, or about the knuckle line when that segment runs along the normal.
        const Vector3 axis = finger == Finger::Thumb
                                 ? Vector3::Cross(segment.Normalized(), normal).NormalizedOr(knuckleLine)
                                 : knuckleLine;
        joint.Bind = joint.Bone->LocalRotation();
        joint.Axis = joint.Bone->InverseTransformDirection(axis);
    }

    const Node* intermediate = chain.Joints[Phalanx::Intermediate].Bone;
    const Node* distal = chain.Joints[Phalanx::Distal].Bone;
    if (intermediate && distal) chain.Tip = distal->InverseTransformPoint(HandRig::FingerTip(*intermediate, *distal));
}

// Puts back the two arm joints only: the hand's own rotation, the upper arm's position and the
// fingers stay as they are.
void ArmSkeleton::ResetToBind() const {
    Upper->SetLocalRotation(UpperBind);
    Lower->SetLocalRotation(LowerBind);
}

WristTurn ArmSkeleton::Wrist() const {
    const Vector3 forearm = Hand->InverseTransformDirection(ForearmDirection());
    const Vector3 normal = Vector3::Cross(Along, Across).Normalized();
    const auto bendTowards = [&](Vector3 side) {
        const auto angleOf = [&](Vector3 direction) {
            return Atan2Deg(Vector3::Dot(direction, side), Vector3::Dot(direction, Along));
        };
        // Each angle is taken in the plane of Along and one side: a forearm with 0.5 towards the
        // side and 0.87 along stands at 30 degrees, and the bend is its difference from the rest
        // angle.
        return DeltaAngle(angleOf(ForeRest), angleOf(forearm));
    };
    return {bendTowards(normal), bendTowards(Across), Hand->TransformDirection(Across),
            Hand->TransformDirection(normal)};
}

float ArmSkeleton::Roll() const {
    // In the bind pose the hand's rotation equals the forearm's times HandRel, so this is the
    // identity and the roll is zero.
    const Quaternion turn = Lower->Rotation().Inverse() * Hand->Rotation() * HandRel.Inverse();
    return turn.TwistAngle(Lower->InverseTransformDirection(ForearmDirection()));
}

}  // namespace OstrelKethra::Client
