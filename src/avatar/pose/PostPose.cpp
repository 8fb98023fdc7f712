// The order of the procedural pass over a fresh animation pose. Each step belongs to the part named at its call.
#include "avatar/arms/HoldState.h"
#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/SeatedPose.h"
#include "avatar/pose/Stride.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SettleFrameTime = 10.0f;  // What the arm chains' smoothing takes on a pass with dt 0.

}  // namespace

HoldState PlayerAvatar::FillHoldState(float dt) const {
    HoldState state;
    const Node* parent = GetNode()->Parent();
    const float parentYaw = (parent ? parent->Forward() : GetNode()->Forward()).Yaw();
    state.Yaw = Quaternion::FromYaw(parentYaw + _spine.ThisPass().YawOffset);
    state.Pitch = _spine.ThisPass().Pitch;
    state.Aim = _motion.Aim;
    state.Action = _upper.Release;
    state.Recoil = _upper.Recoil;
    state.Reload = _upper.Reloading() ? 1.0f - _upper.ReloadLeft / Max(_upper.ReloadTime, 0.1f) : RackHoldT();
    state.Speed = _motion.Speed;
    state.Thrust = _upper.ThrustLeft > 0.0f ? 1.0f - _upper.ThrustLeft / UpperLayer::ThrustTime : 0.0f;
    state.Scale = Scale();
    state.Clip = _upper.ReloadClipNow ? &*_upper.ReloadClipNow : !_upper.Reloading() ? _rack.Clip() : nullptr;
    state.BowSeq = _upper.Bow().Seq;
    state.BowLoose = _upper.Bow().Loose;
    state.Stow = _switch.Stow;
    state.Dt = dt;
    state.Stride = Client::Stride(*this);
    state.ClipCarry = AvatarHold::ClipHands ? _spine.ClipArms : 0.0f;
    return state;
}

float PlayerAvatar::RackHoldT() const {
    return !_upper.Reloading() && _rack.Timing().Running() ? _rack.Timing().Progress() : -1.0f;
}

const ReloadClip* PlayerAvatar::RackHoldClip() const {
    return !_upper.Reloading() && _rack.Timing().Running() ? _rack.Clip() : nullptr;
}

void PlayerAvatar::PostPose(float dt) {
    const bool down = DeadOrDown();
    const bool seated = Seated();
    const bool swimming = _motion.Swim > 0.001f;
    const bool near = _throttle.Near;
    const Vector3 right = GetNode()->Right();
    HandFrame::Dt = dt > 0.0f ? dt : SettleFrameTime;

    _spine.CaptureSpine();
    _swimPose.SmoothSwimSteps(dt);
    const Node* parent = GetNode()->Parent();
    _spine.AimSpring((parent ? parent->Forward() : GetNode()->Forward()).Yaw(), down ? 0.0f : _motion.Pitch, dt);
    _spine.ComputeAim(down, dt);
    if (!seated && !down && near) _spine.BodyLean(right);
    if (AvatarSpine::Flex && !down && Hold() == HoldClass::LongGun && _motion.Aim > 0.001f) _spine.GunSpread(right);
    _spine.BendSpine(right);
    FingersL = FingersR = FingerPose::Relaxed.WithWeight(0.0f);

    bool looked = false;
    if (!down && !seated && !swimming) {
        _spine.HeadToLook();
        looked = true;
    }
    if (seated) {
        SitPose(*this);
    } else if (swimming) {
        _swimPose.SwimPose();
    } else if (!down) {
        StandingBody(dt);
    }
    if (!down && !looked && !seated) _spine.HeadToLook();
    _spine.MeasureSpine();
    // TODO(avatar): ArmTwist::Apply when the avatar has an active run-time forearm twist.

    if (near || Posing || Hold() != HoldClass::Unarmed) FingerPass(down, seated, swimming, dt);
    AfterFingers(down);
    if (_face) _face->Update(dt, down);
    _lastSpine = _rig.Spine->LocalRotation();
}

void PlayerAvatar::StandingBody(float dt) {
    // TODO(avatar): AvatarGrip::BeforeHold with _upper.Release (avatar/arms), before the solve.
    if (_holdPose) {
        _holdPose->Flex = AvatarSpine::Flex;
        _holdPose->Solve(FillHoldState(dt), false);
    }
    GripFingers();
    // TODO(avatar): the gesture pose; the interaction body pose with dt (avatar/interact).
    if (_motion.Wounded) WoundedPose();
    const bool aligning = _throttle.Near && LegAlignment::LegAlign && !_base.InAir;
    if (aligning) _legs.AlignLegs(true);
    if (WristFix) Wrists();
    // TODO(avatar): the worn footwear's sole lift (AvatarEquipment::SoleLift, avatar/gear).
    const bool planting = _throttle.Near && !_base.InAir;
    if (planting && FeetOnGround::FeetIK && _world && _base.Shot != AvatarStates::H("PickUp")) {
        _feet.Plant(dt);
    } else {
        _feet.Pelvis = 0.0f;
    }
    if (aligning && _world) _legs.AlignLegs(true);
    // TODO(avatar): the interaction arms pose (avatar/interact).
}

void PlayerAvatar::WoundedPose() {
    constexpr float Hunch = 12.0f;
    const Vector3 right = GetNode()->Right();
    if (AvatarSpine::Flex) {
        _spine.Spread(right, Hunch);
    } else {
        AvatarSpine::Bend(_rig.Spine, right, 7.0f, 0.0f);
        AvatarSpine::Bend(_rig.Chest, right, 5.0f, 0.0f);
    }
    // TODO(avatar): the left hand to the belly, when the held item uses no support hand and is not held left-handed,
    // no gesture or upper-body action runs, and the gear has a left arm chain (HandFrame::Reach, avatar/gear).
}

void PlayerAvatar::FingerPass(bool down, bool seated, bool swimming, float dt) {
    if (_fingers) _fingers->Apply(FingersL, FingersR, dt);
    // TODO(avatar): GripContact(dt) (AvatarGrip, avatar/arms), then the interaction's after-finger step.
    if (_holdPose && Hold() == HoldClass::Bow && !down && !seated && !swimming) _holdPose->BowAfterPose();
}

void PlayerAvatar::AfterFingers(bool down) {
    if (down || Seated()) return;
    // TODO(avatar): the crossbow after-pose when the held item is the crossbow, then the ammunition and the rack
    // after-poses (avatar/arms).
}

}  // namespace OstrelKethra::Client
