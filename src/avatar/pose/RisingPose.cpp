/*
 * Takes a body from a kept pose to the one the pass has since made, by two shares read off a
 * single clock that runs through the trunk's part first and the arms' part after it. Keep has to
 * run before the pass turns any bone and Blend once it has, since Blend mixes the kept rotations
 * with those the bones hold at that moment. Blending leaves the clock alone; Step moves it.
 */
#include "avatar/pose/RisingPose.h"

#include "platform/anim/Animator.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {

using Platform::HumanBone;

namespace {

// The hips first, whose place is kept too; the arms last.
constexpr std::array<HumanBone, RisingPose::Bones> Body{
    HumanBone::Hips,          HumanBone::Spine,     HumanBone::Chest,         HumanBone::UpperChest,
    HumanBone::Neck,          HumanBone::Head,      HumanBone::LeftUpperLeg,  HumanBone::LeftLowerLeg,
    HumanBone::LeftFoot,      HumanBone::LeftToes,  HumanBone::RightUpperLeg, HumanBone::RightLowerLeg,
    HumanBone::RightFoot,     HumanBone::RightToes, HumanBone::LeftShoulder,  HumanBone::LeftUpperArm,
    HumanBone::LeftLowerArm,  HumanBone::LeftHand,  HumanBone::RightShoulder, HumanBone::RightUpperArm,
    HumanBone::RightLowerArm, HumanBone::RightHand};
static_assert(Body[RisingPose::Trunk] == HumanBone::LeftShoulder, "the trunk's bones come before the arms'");

}  // namespace

RisingPose::RisingPose(const Platform::Animator& skeleton) {
    for (std::size_t index = 0; index < Body.size(); ++index) _bones[index] = skeleton.Bone(Body[index]);
}

float RisingPose::Share() const {
    return SmoothStep(Clamp01(_since / RiseSeconds));
}

float RisingPose::ArmsShare() const {
    return SmoothStep(Clamp01((_since - RiseSeconds) / ArmsSeconds));
}

void RisingPose::Hasten(float seconds) {
    // The pace only ever goes up: with 1.2 s of rise left and 0.3 s asked it becomes 4, and a
    // later call that works out less leaves it at 4.
    if (_since < RiseSeconds && seconds > 0.0f) _pace = Max(_pace, (RiseSeconds - _since) / seconds);
}

void RisingPose::Step(float dt) {
    if (_since < RiseSeconds) {
        // At pace 4, a frame of 0.1 s that starts 0.2 s short of standing overshoots by 0.2, of
        // which 0.2 / 4 = 0.05 s goes to the arms.
        const float risen = _since + dt * _pace;
        // The part of the frame left once the body stands passes at the arms' own pace.
        _since = risen <= RiseSeconds ? risen : RiseSeconds + (risen - RiseSeconds) / _pace;
    } else {
        _since += dt;
    }
    _since = Min(_since, RiseSeconds + ArmsSeconds);
}

void RisingPose::Keep() {
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        if (_bones[index]) _kept[index] = _bones[index]->LocalRotation();
    }
    if (_bones[0]) _hipsKept = _bones[0]->LocalPosition();
}

void RisingPose::Blend() const {
    const float trunk = Share(), arms = ArmsShare();
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        Node* bone = _bones[index].Get();
        // A share of 0 gives the kept rotation back whole, 1 leaves the pass's own.
        const float share = index < Trunk ? trunk : arms;
        if (bone) bone->SetLocalRotation(Quaternion::Slerp(_kept[index], bone->LocalRotation(), share));
    }
    if (Node* hips = _bones[0].Get()) hips->SetLocalPosition(Vector3::Lerp(_hipsKept, hips->LocalPosition(), trunk));
}

}  // namespace OstrelKethra::Client
