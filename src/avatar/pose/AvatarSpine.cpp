/*
 * Turns the aim into rotations of the trunk bones and measures how far those bones were bent.
 * AimSpring has to run before ComputeAim, which reads the springs and fills _aim, and BendSpine
 * then spreads those terms over the spine, chest and upper chest. CaptureSpine has to come before
 * the bends and MeasureSpine after them, as the measure is the difference between the two.
 */
#include "avatar/pose/AvatarSpine.h"

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/Limb.h"
#include "avatar/pose/SpineShares.h"
#include "meshes/motion/Ease.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

// In the order of _chain, since MeasureSpine uses one index for both.
constexpr std::array<std::string_view, 5> JointNames{"spine", "chest", "upper chest", "neck", "head"};
constexpr float SpringYawLimit = 12.0f;
constexpr float SpringPitchLimit = 8.0f;
constexpr float SnapYaw = 120.0f;

// Wraps into [0, 360] and takes 360 off above 180.
float WrapHalf(float degrees) {
    const float wrapped = Repeat(degrees, 360.0f);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

}  // namespace

// The closed solution of the damped spring, not a step-by-step sum, so a long frame cannot make it
// blow up. From X 0 and V 0 toward 10, with omega 20 and dt 0.05, decay is 0.368 and drive -200,
// which gives X 2.64 and V 73.6.
void AvatarSpine::Spring::Step(float target, float dt, float omega) {
    if (dt <= 0.0f) {
        X = target;
        V = 0.0f;
        return;
    }
    const float decay = std::exp(-omega * dt);
    const float drive = V + (X - target) * omega;
    X = decay * ((X - target) + drive * dt) + target;
    V = decay * (V - drive * omega * dt);
}

void AvatarSpine::CaptureSpine() {
    // The bones are looked up on the first call and kept; later calls only refresh the rotations.
    if (!_captured) {
        const AvatarRig& rig = _avatar.Rig();
        _chain = {rig.Spine, rig.Chest, rig.UpperChest, rig.Neck, rig.Head};
        _captured = true;
    }
    for (std::size_t i = 0; i < _chain.size(); ++i) {
        if (_chain[i]) _before[i] = _chain[i]->LocalRotation();
    }
}

void AvatarSpine::AimSpring(float yaw, float pitch, float dt) {
    // The target is put within half a turn of the spring, so it goes the short way round: from X
    // 350 a yaw of 10 becomes 370, not a swing back through 340 degrees.
    const float target = YawSpring.X + WrapHalf(yaw - YawSpring.X);
    if (dt <= 0.0f || !_springSet || std::abs(target - YawSpring.X) > SnapYaw || !_avatar.Near()) {
        YawSpring = {target, 0.0f};
        PitchSpring = {pitch, 0.0f};
        _springSet = true;
    } else {
        YawSpring.Step(target, dt, AimOmega);
        PitchSpring.Step(pitch, dt, AimOmega);
        // However fast the aim moves, the trunk trails it by no more than these limits.
        YawSpring.X = Clamp(YawSpring.X, target - SpringYawLimit, target + SpringYawLimit);
        PitchSpring.X = Clamp(PitchSpring.X, pitch - SpringPitchLimit, pitch + SpringPitchLimit);
    }
    // X gathers whole turns as the body spins, and a large float loses its fine steps. Dropping
    // whole turns keeps the heading, and the next target is built from the new X.
    if (std::abs(YawSpring.X) > 100000.0f) YawSpring.X = Repeat(YawSpring.X, 360.0f);
}

// Has to run before BendSpine in a pass, or the aim's own turn would be measured as the clip's.
// The rest is the chest's direction that matched the model's forward on the first call, which
// returns 0.
float AvatarSpine::ClipChestTurn(float dt, bool fast) {
    const Node* chest = _avatar.Rig().ChestTop();
    if (!chest) return 0.0f;
    const Vector3 forward = _avatar.Model()->Forward();
    if (!_chestFwdSet) {
        _chestFwdLocal = chest->Rotation().Inverse() * forward;
        _chestFwdSet = true;
        return 0.0f;
    }
    const Vector3 chestFwd = chest->Rotation() * _chestFwdLocal;
    // A direction close to vertical has no usable yaw, so the last smoothed value stands.
    if (chestFwd.Flat().LengthSq() < 0.0001f || forward.Flat().LengthSq() < 0.0001f) return _clipChest;
    _clipChestNow = Vector3::SignedAngle(forward.Flat(), chestFwd.Flat(), Vector3::Up);
    // The raw angle stays in _clipChestNow, as ComputeAim needs its distance from the smoothed
    // one.
    _clipChest = dt > 0.0f ? Damp(_clipChest, _clipChestNow, fast ? 14.0f : 2.5f, dt) : _clipChestNow;
    return _clipChest;
}

float AvatarSpine::Breath() const {
    const AvatarMotion& motion = _avatar.Motion();
    // Standing unaimed gives 0.8 degrees, fully aimed 0.4; moving gives 0.35 and 0.175.
    const float amplitude = (motion.Speed < 0.5f ? 0.8f : 0.35f) * (1.0f - 0.5f * motion.Aim);
    const float rate = 1.6f + Clamp01(motion.PeakSpeed / 6.0f);
    return amplitude *
           std::sin(BreathPhasePerId * static_cast<float>(_avatar.Id()) + static_cast<float>(_avatar.Now()) * rate);
}

void AvatarSpine::ComputeAim(bool down, float dt) {
    const AvatarMotion& motion = _avatar.Motion();
    const BaseLayer& base = _avatar.Base();
    const HoldClass hold = _avatar.Hold();
    const Node* parent = _avatar.Model()->Parent();
    const float parentYaw = (parent ? parent->Forward() : _avatar.Model()->Forward()).Yaw();

    _aim.YawOffset = Flex ? DeltaAngle(parentYaw, YawSpring.X) : 0.0f;
    _aim.Pitch = down ? 0.0f : Flex ? PitchSpring.X : motion.Pitch;
    const bool fast = _avatar.Facing().Turning() || (base.Shot != 0 && !base.Dead);
    const float moving = Clamp01((motion.Speed - 0.5f) / 1.5f);
    // ClipChestTurn also refreshes the two angles that the steadiness below reads, so this line
    // must stay ahead of it.
    const float chestTurn = Flex ? ClipChestTurn(dt, fast) * Max(moving, fast ? 1.0f : 0.0f) : 0.0f;
    const bool steady = Flex && SteadyGun && !down && hold == HoldClass::LongGun;
    // Raw less smoothed is the quick swing that the damping leaves behind; 60 percent of it is
    // countered unaimed and 90 percent at full aim.
    const float steadiness = steady ? (_clipChestNow - _clipChest) * (0.6f + 0.3f * motion.Aim) * moving : 0.0f;

    const bool clipsHold = base.RifleClips() && !down;
    ClipArms = dt > 0.0f ? MoveTowards(ClipArms, clipsHold ? 1.0f : 0.0f, 4.0f * dt) : (clipsHold ? 1.0f : 0.0f);
    // With ClipArms at 1 and Aim at 0.25, Own is 0.25. At full aim it is 1 whatever the clips do.
    _aim.Own = 1.0f - (1.0f - motion.Aim) * ClipArms;

    if (down) {
        _aim.Yaw = 0.0f;
    } else {
        const float share = SpineShares::TurnShare(hold);
        // With an offset of 40, BodyYaw 10, chestTurn 8, Own 0.5 and steadiness 2, this is 24
        // degrees before the share.
        _aim.Yaw = (_aim.YawOffset - motion.BodyYaw - chestTurn * _aim.Own - steadiness) * share;
        if (Flex) _aim.Pitch += Breath() - 2.5f * _avatar.Upper().Recoil;
    }

    _aim.Stiffness = SpineShares::Stiffness(hold, motion.Aim, AvatarHold::LowReady);
    if (down) {
        _aim.Blade = 0.0f;
    } else if (hold == HoldClass::Bow) {
        _aim.Blade = BowBlade * Ease::InOutSine(motion.Aim);
    } else if (hold == HoldClass::LongGun) {
        _aim.Blade = SpineShares::LongGunBlade(motion.Aim, AvatarHold::LowReady);
    } else {
        _aim.Blade = 0.0f;
    }
}

void AvatarSpine::Bend(Node* bone, Vector3 right, float pitch, float yaw) {
    if (!bone) return;
    // The right-hand factor acts first, so the pitch is about the caller's axis before the yaw
    // turns it.
    bone->Rotate(Quaternion::AngleAxis(yaw, Vector3::Up) * Quaternion::AngleAxis(pitch, right));
}

void AvatarSpine::BendSpine(Vector3 right) const {
    const float p = _aim.Pitch;
    const float g = _aim.Stiffness;
    // Scaled by Own, the blade fades out while the rifle clips hold the arms unaimed.
    const float uc = _aim.Own * _aim.Blade;
    const float y = _aim.Yaw;
    const AvatarRig& rig = _avatar.Rig();
    using namespace SpineShares;
    Bend(rig.Spine, right, PitchOf(Spine, p, g), YawOf(Spine, y, uc));
    Bend(rig.Chest, right, PitchOf(Chest, p, g), YawOf(Chest, y, uc));
    Bend(rig.UpperChest, right, PitchOf(UpperChest, p, g), YawOf(UpperChest, y, uc));
}

void AvatarSpine::Spread(Vector3 axis, float degrees) const {
    const AvatarRig& rig = _avatar.Rig();
    const auto turn = [&](Node* bone, float share) {
        if (bone) bone->Rotate(Quaternion::AngleAxis(degrees * share, axis));
    };
    // Either set of shares adds up to 1, so a body without an upper chest still bends by the full
    // angle: 10 degrees go as 3, 3.6 and 3.4, or as 4.8 and 5.2.
    if (rig.UpperChest) {
        turn(rig.Spine, 0.30f);
        turn(rig.Chest, 0.36f);
        turn(rig.UpperChest, 0.34f);
    } else {
        turn(rig.Spine, 0.48f);
        turn(rig.Chest, 0.52f);
    }
}

void AvatarSpine::GunSpread(Vector3 right) {
    Spread(right, 5.0f * Ease::InOutSine(_avatar.Motion().Aim));
}

void AvatarSpine::MeasureSpine() {
    if (!_captured) return;
    SpineBend = 0.0f;
    float worst = 0.0f;
    std::size_t worstJoint = 0;
    for (std::size_t i = 0; i < _chain.size(); ++i) {
        if (!_chain[i]) continue;
        // A quaternion and its negative are the same rotation, hence the absolute value.
        const float dot = std::abs(Quaternion::Dot(_before[i], _chain[i]->LocalRotation()));
        const float turned = dot > 0.999999f ? 0.0f : 2.0f * std::acos(Min(dot, 1.0f)) * RadToDeg;
        SpineBend += turned;
        if (turned > worst) {
            worst = turned;
            worstJoint = i;
        }
    }
    // The largest joint's part of the whole bend: turns of 4, 6 and 10 give 0.5. At 8 degrees or
    // less in total it is 0, as a slight bend in one joint would otherwise count as the worst.
    SpineShare = SpineBend > 8.0f ? worst / SpineBend : 0.0f;
    if (SpineShare > SpineShareWorst) {
        SpineShareWorst = SpineShare;
        SpineShareJoint = JointNames[worstJoint];
    }
}

}  // namespace OstrelKethra::Client
