/*
 * Eases eight arm bones from a remembered pose into the pose they carry when Ease runs. Hold
 * stores the pose and, unless a standing ease is running, puts the timer back to zero.
 * EaseStanding starts a timed ease on the chosen arms, from rotations Hold stored earlier. Both
 * share the one timer that Ease advances.
 */
#include "avatar/pose/ArmsLetGo.h"

#include "platform/anim/Animator.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {

using Platform::HumanBone;

namespace {

constexpr std::size_t LeftBones = 4;  // The first of the arm bones; the right arm's follow.
constexpr std::array<HumanBone, 8> ArmBones{
    HumanBone::LeftShoulder,  HumanBone::LeftUpperArm,  HumanBone::LeftLowerArm,  HumanBone::LeftHand,
    HumanBone::RightShoulder, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand};

}  // namespace

ArmsLetGo::ArmsLetGo(const Platform::Animator& skeleton) {
    for (std::size_t index = 0; index < ArmBones.size(); ++index) _bones[index] = skeleton.Bone(ArmBones[index]);
}

void ArmsLetGo::Hold() {
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        if (_bones[index] && !(_standing && _eased[index])) _held[index] = _bones[index]->LocalRotation();
    }
    if (_standing) return;
    _since = 0.0f;
    _length = EaseSeconds;
}

void ArmsLetGo::EaseStanding(float seconds, Arms arms) {
    _since = 0.0f;
    // With a length of 0, Ease would return at its first test and _standing would stay true.
    _length = Max(seconds, 0.001f);
    _standing = true;
    _offTaken = false;
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        const bool left = index < LeftBones;
        // For Arms::Right, index 5 gives false == false, so the bone is eased; index 2 gives false
        // == true and is left out.
        _eased[index] = arms == Arms::Both || (arms == Arms::Left) == left;
    }
}

void ArmsLetGo::Ease(float dt) {
    if (_since >= _length) return;
    _since = Min(_since + dt, _length);
    const float clip = SmoothStep(_since / _length);
    if (_standing) {
        EaseOff(clip);
    } else {
        for (std::size_t index = 0; index < _bones.size(); ++index) {
            Node* bone = _bones[index].Get();
            if (bone) bone->SetLocalRotation(Quaternion::Slerp(_held[index], bone->LocalRotation(), clip));
        }
    }
    if (_since >= _length) _standing = false;
}

void ArmsLetGo::EaseOff(float share) {
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        Node* bone = _bones[index].Get();
        if (!bone || !_eased[index]) continue;
        const Quaternion posed = bone->LocalRotation();
        // Taken on the first pass alone. At share 0 the product gives back the held rotation, at
        // share 1 the posed one.
        if (!_offTaken) _off[index] = _held[index] * posed.Inverse();
        bone->SetLocalRotation(Quaternion::Slerp(_off[index], Quaternion::Identity, share) * posed);
    }
    _offTaken = true;
}

}  // namespace OstrelKethra::Client
