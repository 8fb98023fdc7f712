// The trunk's leans, the landing dip, the aimed stance and the head's look.
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/AvatarSpine.h"
#include "avatar/pose/Limb.h"
#include "meshes/motion/Ease.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

constexpr float LandingDrop = 0.12f;  // Metres, for a 1.8 m body.
constexpr float LandingBend = 9.0f;
// A dip of 1 is spent in about 0.29 seconds.
constexpr float DipSpentPerSecond = 3.5f;
constexpr float StanceDrop = 0.035f;
constexpr float StancePerSecond = 5.0f;
constexpr float HitJolt = 28.0f;
constexpr float CheekNeck = 16.0f;
constexpr float CheekChest = 4.0f;
constexpr float StockCant = -9.0f;

}  // namespace

// Hips, feet and thighs must be there: they are used unchecked, and the callers test for them.
void AvatarSpine::DropHipsKeepingFeet(float drop, Vector3 forward, float spreadDegrees, Vector3 right) {
    const AvatarRig& rig = _avatar.Rig();
    // Both feet are read before the hips move, since moving the hips carries the legs along.
    const Pose footL = rig.FootL->WorldPose();
    const Pose footR = rig.FootR->WorldPose();
    rig.Hips->Translate(Vector3::Down * drop);
    if (spreadDegrees != 0.0f) Spread(right, spreadDegrees);
    TwoBone(rig.ThighL, rig.ShinL, rig.FootL, footL.Position, forward);
    TwoBone(rig.ThighR, rig.ShinR, rig.FootR, footR.Position, forward);
    // Bending the legs turns the feet with them, so their world rotations are put back last.
    rig.FootL->SetRotation(footL.Rotation);
    rig.FootR->SetRotation(footR.Rotation);
}

void AvatarSpine::BodyLean(Vector3 right) {
    const AvatarRig& rig = _avatar.Rig();
    // LandingDip and AimingStance use the hips without a test of their own and rely on this one.
    if (!rig.Hips) return;
    const AvatarMotion& motion = _avatar.Motion();
    const Vector3 forward = _avatar.Model()->Forward();
    const auto trunk = [&](Vector3 axis, float degrees) {
        if (Flex) return Spread(axis, degrees);
        if (rig.Spine) rig.Spine->Rotate(Quaternion::AngleAxis(degrees, axis));
    };

    const float roll = motion.Lean * Clamp01(motion.Speed / 3.0f);
    if (std::abs(roll) > 0.01f) {
        rig.Hips->Rotate(Quaternion::AngleAxis(roll, forward));
        // The trunk leans back against part of the hips' roll: at a roll of 10 degrees it turns by
        // -4.5, leaving the shoulders at about 5.5.
        trunk(forward, -0.45f * roll);
    }
    if (std::abs(motion.LeanPitch) > 0.01f) trunk(right, motion.LeanPitch);
    LandingDip(right, forward);
    AimingStance(forward);
}

void AvatarSpine::LandingDip(Vector3 right, Vector3 forward) {
    BaseLayer& base = _avatar.Base();
    if (base.LandDip <= 0.001f) return;
    const AvatarRig& rig = _avatar.Rig();
    const bool legs = rig.FootL && rig.FootR && rig.ThighL && rig.ThighR;
    if (Flex && legs) {
        // Easing keeps the dip deep at first: at LandDip 0.5, q is 0.75, so a body of scale 1
        // drops 0.09 metres and bends 6.75 degrees.
        const float q = Ease::OutQuad(base.LandDip);
        DropHipsKeepingFeet(LandingDrop * q * _avatar.Scale(), forward, LandingBend * q, right);
    } else {
        rig.Hips->Translate(Vector3::Down * (LandingDrop * base.LandDip * _avatar.Scale()));
    }
    // Spent after use, so the first frame shows the whole dip. Each call takes a frame's worth, so
    // a second call in one frame would shorten it.
    base.LandDip = Max(0.0f, base.LandDip - DipSpentPerSecond * Platform::Time::DeltaTime());
}

void AvatarSpine::AimingStance(Vector3 forward) {
    const AvatarMotion& motion = _avatar.Motion();
    const HoldClass hold = _avatar.Hold();
    const bool gun = IsGun(hold);
    const bool wide = FeetYaw::Stance && Flex && gun && motion.Aim > 0.5f && motion.Speed < 0.6f && !motion.Crouched;
    // Moved on before the early return, so the weight also falls back to 0 when the stance no
    // longer applies, taking 0.2 seconds for the full way.
    StanceW = MoveTowards(StanceW, wide ? 1.0f : 0.0f, StancePerSecond * Platform::Time::DeltaTime());
    const AvatarRig& rig = _avatar.Rig();
    if (StanceW <= 0.001f || !(rig.FootL && rig.FootR && rig.ThighL && rig.ThighR)) return;
    // The empty axis is not read, as a spread of 0 skips the trunk's bend.
    DropHipsKeepingFeet(StanceDrop * Ease::InOutSine(StanceW) * _avatar.Scale(), forward, 0.0f, {});
}

void AvatarSpine::HeadToLook() {
    const AvatarRig& rig = _avatar.Rig();
    const UpperLayer& upper = _avatar.Upper();
    if (upper.HeadJolt > 0.0f && rig.Head) {
        rig.Head->Rotate(Quaternion::AngleAxis(HitJolt * Ease::OutQuad(upper.HeadJolt), upper.JoltAxis));
    }

    const HoldClass hold = _avatar.Hold();
    // A handgun at full aim gives a cheek of 0.45, so 7.2 degrees at the neck and 1.8 at the upper
    // chest.
    const float cheekShare = hold == HoldClass::LongGun ? 1.0f : hold == HoldClass::Handgun ? 0.45f : 0.0f;
    const float cheek = AimHead && rig.Head && rig.Neck ? _avatar.Motion().Aim * cheekShare : 0.0f;
    if (cheek > 0.001f) {
        const Vector3 right = _avatar.Model()->Right();
        rig.Neck->Rotate(Quaternion::AngleAxis(CheekNeck * cheek, right));
        if (rig.UpperChest) rig.UpperChest->Rotate(Quaternion::AngleAxis(CheekChest * cheek, right));
    }

    const Node* parent = _avatar.Model()->Parent();
    const Quaternion facing = parent ? parent->Rotation() : _avatar.Model()->Rotation();
    // The pitch is applied before the facing, so it tilts about the body's own side axis whichever
    // way the body faces.
    const Vector3 wanted = _avatar.Interaction().InteractLook(
        facing * Quaternion::Euler(_avatar.Motion().Pitch, 0.0f, 0.0f) * Vector3::Forward);
    const AvatarHold* solver = _avatar.HoldPose();
    _avatar.LookDir = solver ? solver->Look(wanted, Flex) : wanted;

    // Comes after LookDir is set, as that is the axis: the head rolls about its line of sight
    // without looking elsewhere. A cheek above 0 already means that the head exists.
    if (cheek > 0.001f && hold == HoldClass::LongGun) {
        rig.Head->Rotate(Quaternion::AngleAxis(StockCant * cheek, _avatar.LookDir));
    }
}

}  // namespace OstrelKethra::Client
