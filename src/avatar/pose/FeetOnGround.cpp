#include "avatar/pose/FeetOnGround.h"

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/Limb.h"
#include "platform/math/Scalar.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FootRadius = 0.04f;
constexpr float RockStep = 0.5f;
constexpr float AnkleHeight = 0.09f;  // Over the sole, for a 1.8 m body.
constexpr float Level = 0.01f;
constexpr float CrouchedDrop = 0.8f;
constexpr float StepHeight = 0.18f;  // A foot this far over its sole is in the air and keeps its tilt.
constexpr float SlopeTilt = 0.85f;
constexpr float HipsRate = 10.0f;
// On a slope the lower foot changes at every step: a walker's hips drop to the ground of the whole stride, which
// changes slowly, and do not bob with each foot.
constexpr float StrideRate = 1.5f;
constexpr float StandingSpeed = 0.3f;  // m/s: standing, the hips follow the lower foot at once,
constexpr float WalkingSpeed = 1.3f;   // and from this speed on they follow the stride.

}  // namespace

float FeetOnGround::Ground(const Shared::CollisionWorld& world, Vector3 point, float rootHeight, Vector3& normal) {
    const Shared::SurfacePoint support = world.Ground(point.X, point.Z, rootHeight + Reach, FootRadius, RockStep);
    normal = Vector3{-support.Slope.X, 1.0f, -support.Slope.Z}.Normalized();
    const float rise = support.Height - rootHeight;
    if (rise < -Drop || rise > Reach) {
        normal = Vector3::Up;
        return 0.0f;
    }
    return rise;
}

void FeetOnGround::Plant(float dt) {
    const AvatarRig& rig = _avatar.Rig();
    const Shared::CollisionWorld* world = _avatar.World();
    if (!rig.HasLegs() || !world) return;
    const float rootHeight = _avatar.Model()->Position().Y;
    const AvatarEquipment* gear = _avatar.Gear();
    const float sole = gear ? gear->SoleLift : 0.0f;

    Vector3 normalL, normalR;
    const float groundL = Ground(*world, rig.FootL->Position(), rootHeight, normalL);
    const float groundR = Ground(*world, rig.FootR->Position(), rootHeight, normalR);
    FootOffL = Damp(FootOffL, groundL, 14.0f, dt);
    FootOffR = Damp(FootOffR, groundR, 14.0f, dt);

    const float lowest = Min(FootOffL, FootOffR, 0.0f);
    const AvatarMotion& motion = _avatar.Motion();
    const float drop = Clamp(lowest, -MaxHipsDrop, 0.0f) * (motion.Crouched ? CrouchedDrop : 1.0f);
    const float walking = Clamp01((motion.Speed - StandingSpeed) / (WalkingSpeed - StandingSpeed));
    HipsTarget = Lerp(drop, Damp(HipsTarget, drop, StrideRate, dt), walking);
    Pelvis = Damp(Pelvis, HipsTarget, HipsRate, dt);
    if (Pelvis > -0.002f && std::abs(FootOffL) < Level && std::abs(FootOffR) < Level) return;

    rig.Hips->Translate(Vector3::Up * Pelvis);
    const float ankle = _avatar.Height() * AnkleHeight / 1.8f + sole;
    Leg(rig.ThighL, rig.ShinL, rig.FootL, FootOffL - Pelvis, normalL, rootHeight, ankle);
    Leg(rig.ThighR, rig.ShinR, rig.FootR, FootOffR - Pelvis, normalR, rootHeight, ankle);
}

void FeetOnGround::Leg(Node* thigh, Node* shin, Node* foot, float raise, Vector3 normal, float rootHeight,
                       float ankle) {
    const float footHeight = foot->Position().Y;
    const Quaternion footRotation = foot->Rotation();
    const Vector3 target = foot->Position() + Vector3::Up * raise;
    // The knee keeps the side that the clip gives it, off the leg's line as the clip draws it: seen from the line to
    // a foot lifted far up a hillside, a knee bent forward lies almost on the line, and its small offset there points
    // anywhere, down or out sideways, and changes from one frame to the next.
    const Vector3 animated = foot->Position() - thigh->Position();
    const Vector3 line = animated.LengthSq() <= 0.000001f ? Vector3::Up : animated.Normalized();
    const Vector3 knee = Vector3::ProjectOnPlane(shin->Position() - thigh->Position(), line);
    const float bent = Min(knee.Length() / 0.04f, 1.0f);
    if (std::abs(raise) > 0.003f) {
        const Vector3 pole = knee.Normalized() * bent + _avatar.Model()->Forward() * (1.0f - bent);
        TwoBone(thigh, shin, foot, target, pole);
    }
    const float tilt = Clamp01(1.0f - (footHeight - (Pelvis + rootHeight) - ankle) / StepHeight) * SlopeTilt;
    foot->SetRotation(Quaternion::Slerp(Quaternion::Identity, Quaternion::FromTo(Vector3::Up, normal), tilt) *
                      footRotation);
}

}  // namespace OstrelKethra::Client
