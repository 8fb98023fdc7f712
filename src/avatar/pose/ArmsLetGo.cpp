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
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        if (_bones[index]) _held[index] = _bones[index]->LocalRotation();
    }
    _since = 0.0f;
}

void ArmsLetGo::Ease(float dt) {
    if (_since >= EaseSeconds) return;
    _since = Min(_since + dt, EaseSeconds);
    const float clip = SmoothStep(_since / EaseSeconds);
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        Node* bone = _bones[index].Get();
        if (bone) bone->SetLocalRotation(Quaternion::Slerp(_held[index], bone->LocalRotation(), clip));
    }
}

}  // namespace OstrelKethra::Client
