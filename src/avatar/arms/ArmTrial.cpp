#include "avatar/arms/ArmTrial.h"

namespace OstrelKethra::Client {
namespace {

using Bone = ArmChain::Bone;

// The rotation whose forward is `along` and whose up is `hinge`.
Quaternion FrameOf(Vector3 along, Vector3 hinge) {
    return Quaternion::FromAxes(Vector3::Cross(hinge, along), hinge, along);
}

}  // namespace

ArmTrial::ArmTrial(const ArmChain& chain, Vector3 hingeLower)
    : _shoulder(chain.Position(Bone::Upper)),
      _read{chain.Position(Bone::Lower), chain.Position(Bone::Hand), chain.Rotation(Bone::Lower)} {
    _upper = Vector3::Distance(_read.Elbow, _shoulder);
    _forearm = Vector3::Distance(_read.Wrist, _read.Elbow);
    _readLine = (_read.Wrist - _read.Elbow).Normalized();
    const Vector3 hinge = Vector3::ProjectOnPlane(_read.Forearm * hingeLower, _readLine);
    if (hinge.LengthSq() >= 1e-6f && _readLine.LengthSq() > 0.0f)
        _inHingeFrame = FrameOf(_readLine, hinge.Normalized()).Inverse() * _read.Forearm;
}

Quaternion ArmTrial::ForearmAlong(Vector3 along, Vector3 hinge) const {
    if (_inHingeFrame) return FrameOf(along, hinge) * *_inHingeFrame;
    return Quaternion::FromTo(_readLine, along) * _read.Forearm;
}

ArmTrial::Pose ArmTrial::Reach(Vector3 goal, Vector3 pole) const {
    const std::optional<TwoBoneReach> reach = TwoBoneReach::Of(_shoulder, _upper, _forearm, goal, pole);
    if (!reach) return _read;
    const Vector3 along = reach->Forearm.Normalized();
    // The hinge stands square to both bones, so it needs no projection across the forearm.
    return {reach->Elbow, reach->Wrist, ForearmAlong(along, reach->Hinge)};
}

}  // namespace OstrelKethra::Client
