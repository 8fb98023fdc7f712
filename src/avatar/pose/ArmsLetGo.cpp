#include "avatar/pose/ArmsLetGo.h"

#include "platform/anim/Animator.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {

using Platform::HumanBone;

namespace {

constexpr std::array<HumanBone, 8> Arms{HumanBone::LeftShoulder,  HumanBone::LeftUpperArm,  HumanBone::LeftLowerArm,
                                        HumanBone::LeftHand,      HumanBone::RightShoulder, HumanBone::RightUpperArm,
                                        HumanBone::RightLowerArm, HumanBone::RightHand};

}  // namespace

ArmsLetGo::ArmsLetGo(const Platform::Animator& skeleton) {
    for (std::size_t index = 0; index < Arms.size(); ++index) _bones[index] = skeleton.Bone(Arms[index]);
}

void ArmsLetGo::Hold() {
    if (_standing) return;
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        if (_bones[index]) _held[index] = _bones[index]->LocalRotation();
    }
    _since = 0.0f;
    _length = EaseSeconds;
}

void ArmsLetGo::EaseStanding(float seconds) {
    _since = 0.0f;
    _length = Max(seconds, 0.001f);
    _standing = true;
    _offTaken = false;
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
        if (!bone) continue;
        const Quaternion posed = bone->LocalRotation();
        if (!_offTaken) _off[index] = _held[index] * posed.Inverse();
        bone->SetLocalRotation(Quaternion::Slerp(_off[index], Quaternion::Identity, share) * posed);
    }
    _offTaken = true;
}

}  // namespace OstrelKethra::Client
