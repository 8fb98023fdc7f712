/*
 * Poses a copy of the fingers by matrix products alone, reading the real bones only to capture
 * them. SnapshotAt or Capture must come first, because they store the knuckle parents and the
 * hand's matrix on which the rest builds. After that, Set and SetFinger rewrite local matrices,
 * and Chain carries the change outwards along that one finger.
 */
#include "hands/rig/HandPose.h"

namespace OstrelKethra::Client {

HandPose::SearchRoom& HandPose::ThisThreadsRoom() {
    thread_local SearchRoom room;
    return room;
}

void HandPose::ReserveFor(const PatchedSkin& skin) {
    SearchRoom& room = ThisThreadsRoom();
    room.Positions.reserve(skin.Points.size());
    room.PatchesByBound.reserve(skin.Patches.size());
}

void HandPose::SnapshotAt(const Matrix4& handToWorld) {
    for (int joint = 0; joint < HandRig::Count; ++joint) SetLocal(joint, _rig->Bind[joint]);
    PlaceHand(handToWorld);
}

void HandPose::Capture() {
    for (int joint = 0; joint < HandRig::Count; ++joint) _local[joint] = _rig->Bone[joint]->LocalMatrix();
    PlaceHand(_rig->Hand->LocalToWorld());
}

void HandPose::Set(int joint, float flex, float side) {
    SetLocal(joint, _rig->RotationOf(joint, flex, side));
    // Starting at the changed joint is enough: for joint 4, the middle finger's second, joints 4
    // and 5 are placed again and 3 stays.
    Chain(joint);
}

void HandPose::SetFinger(int finger, const std::array<float, Phalanx::Count>& flex, float side) {
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        SetLocal(joint, _rig->RotationOf(joint, flex[phalanx], phalanx == Phalanx::Proximal ? side : 0.0f));
    }
    Chain(HandRig::Id(finger, Phalanx::Proximal));
}

Vector3 HandPose::PositionOf(const SkinPoint& point) const {
    Vector3 sum;
    // The weights are used as they are, so they must add up to 1 for the point to stay on the
    // skin.
    for (std::size_t i = 0; i < point.Count; ++i)
        sum += _world[point.Bones[i]].MultiplyPoint(point.Local[i]) * point.Weights[i];
    return sum;
}

void HandPose::SetLocal(int joint, Quaternion rotation) {
    _local[joint] = Matrix4::TRS(_rig->LocalPos[joint], rotation, _rig->LocalScale[joint]);
}

void HandPose::PlaceHand(const Matrix4& handToWorld) {
    _world[HandRig::HandBone] = handToWorld;
    for (int finger = 0; finger < Finger::Count; ++finger) {
        _knuckleParents[finger] = handToWorld * _rig->RootPre[finger];
        Chain(HandRig::Id(finger, Phalanx::Proximal));
    }
}

void HandPose::Chain(int fromJoint) {
    const int finger = HandRig::FingerOf(fromJoint);
    // Must run outwards, since each joint builds on the world matrix just written for the one
    // before it.
    for (int joint = fromJoint; joint <= HandRig::Id(finger, Phalanx::Distal); ++joint) {
        const bool isKnuckle = HandRig::PhalanxOf(joint) == Phalanx::Proximal;
        _world[joint] = (isKnuckle ? _knuckleParents[finger] : _world[joint - 1]) * _local[joint];
    }
}

}  // namespace OstrelKethra::Client
