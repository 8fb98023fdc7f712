// Posing a figure for a given state in one call, settling its feet at once, and keeping its leg pose: for tools.
#include "avatar/driver/PlayerAvatar.h"

namespace OstrelKethra::Client {
namespace {

// Thirty steps of a thirtieth of a second settle the feet as one second of play would.
constexpr int FeetSteps = 30;
constexpr float FeetStep = 1.0f / 30.0f;

}  // namespace

// Writes the wanted state over what was left of the old one, clearing recoil, lean and a fall,
// before PostPose runs once on the result.
void PlayerAvatar::PoseNow(const InstantPose& pose) {
    if (_switch.Held != pose.Item) {
        _switch.WantHeld = pose.Item;
        _switch.SetHeldItem(pose.Item);
    }
    _switch.Stow = 0.0f;
    _switch.Now = HeldSwitch::Phase::Idle;
    _motion.Aim = pose.Aim;
    _motion.Pitch = pose.Pitch;
    _upper.Release = pose.Action;
    _motion.BodyYaw = pose.FeetYaw;
    _upper.Recoil = 0.0f;
    _upper.ReloadLeft = -1.0f;
    _base.Dead = _base.Knocked = false;
    if (pose.Reload >= 0.0f && IsGun(Hold())) {
        _upper.OnReload();
        // Written after OnReload so that the given progress stands: a Reload of 0.25 leaves three
        // quarters of ReloadTime. A negative Reload skips this and keeps the -1 set above.
        _upper.ReloadLeft = (1.0f - pose.Reload) * _upper.ReloadTime;
    }
    _upper.ThrustLeft = pose.Thrust > 0.0f ? (1.0f - pose.Thrust) * UpperLayer::ThrustTime : 0.0f;

    BowDraw& bow = _upper.Bow();
    bow.Loose = 0.0f;
    bow.Raise = pose.Aim;
    if (Hold() == HoldClass::Bow) {
        bow.Seq = pose.Aim > 0.5f ? 1.0f : BowDraw::Nocked;
        // A CheckBowSeq that is a number overrides the draw chosen from the aim and brings its own
        // Loose with it.
        if (!std::isnan(CheckBowSeq)) {
            bow.Seq = CheckBowSeq;
            bow.Loose = CheckBowLoose;
        }
    } else {
        bow.Seq = -1.0f;
    }
    _upper.GestureNow = Gesture::None;
    _motion.Speed = _motion.PeakSpeed = pose.Speed;
    _motion.Lean = _motion.LeanPitch = 0.0f;
    _base.LandDip = 0.0f;
    GetNode()->SetLocalRotation(Quaternion::FromYaw(pose.FeetYaw));

    // Near is off for this one call and then put back, so posing leaves the throttle as it found
    // it.
    const bool near = _throttle.Near;
    _throttle.Near = false;
    Posing = true;
    PostPose(0.0f);
    _throttle.Near = near;
    Posing = false;
}

PlayerAvatar::LegPose PlayerAvatar::Save() const {
    LegPose pose;
    const std::array<Node*, 7> bones{_rig.Hips,   _rig.ThighL, _rig.ShinL, _rig.FootL,
                                     _rig.ThighR, _rig.ShinR,  _rig.FootR};
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i]) pose.Rotations[i] = bones[i]->LocalRotation();
    }
    if (_rig.Hips) pose.HipsPosition = _rig.Hips->LocalPosition();
    return pose;
}

void PlayerAvatar::Load(const LegPose& pose) {
    const std::array<Node*, 7> bones{_rig.Hips,   _rig.ThighL, _rig.ShinL, _rig.FootL,
                                     _rig.ThighR, _rig.ShinR,  _rig.FootR};
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i]) bones[i]->SetLocalRotation(pose.Rotations[i]);
    }
    if (_rig.Hips) _rig.Hips->SetLocalPosition(pose.HipsPosition);
}

void PlayerAvatar::FeetNow() {
    _feet.Reset();
    LegPose start = Save();
    _feet.Plant(FeetStep);
    for (int i = 1; i < FeetSteps; ++i) {
        // Each further step starts from the saved legs again, so that Plant never works on its own
        // last result and its corrections do not pile up. Only what _feet holds carries over
        // between steps.
        Load(start);
        start = Save();
        _feet.Plant(FeetStep);
    }
}

}  // namespace OstrelKethra::Client
