/*
 * Fits a lying body to the ground by moving and tilting the model node under its parent. While the
 * body is down, Step eases the tilt toward the slope under the hips, measures how deep the bones
 * sink with that tilt, and eases the lift toward that depth. Getting up runs the other way: Rise
 * records the tilt, lift and weight once, and Fade then scales that record down until Reset clears
 * it. Both ways share Rest and RestTilt, which Place turns into the model's local pose.
 */
#include "avatar/pose/LyingPose.h"

#include "avatar/driver/PlayerAvatar.h"
#include "platform/math/Scalar.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {

using Platform::HumanBone;

namespace {

constexpr float ProbeAbove = 0.6f;
constexpr float HipsFootRadius = 0.1f;
constexpr float BoneFootRadius = 0.05f;
constexpr float RockStep = 0.5f;
constexpr float SlopeShare = 0.9f;

Quaternion ParentRotation(const Node& model) {
    return model.Parent() ? model.Parent()->Rotation() : Quaternion::Identity;
}

}  // namespace

void LyingPose::Reset() {
    Rest = {};
    RestTilt = Quaternion::Identity;
    Weight = 0.0f;
    if (Node* model = _avatar.Model()) model->SetLocalPosition({});
}

void LyingPose::Rise() {
    _risenFrom = Rest;
    _risenTilt = RestTilt;
    _risenWeight = Weight;
}

// Knocked down again on the way up, the body lies on from the tilt and the lift it is shown with.
void LyingPose::Fade(float left) {
    if (!(left > 0.0f)) return Reset();
    // Scaled from the record of Rise and not from the current value, so repeated calls do not
    // compound.
    Rest = _risenFrom * left;
    RestTilt = Quaternion::Slerp(Quaternion::Identity, _risenTilt, left);
    Weight = _risenWeight * left;
    if (_avatar.Model()) Place();
}

const std::array<Handle<Node>, 11>& LyingPose::RestBones() {
    if (_bonesFound) return _bones;
    // The search runs once; bones not found stay empty handles, which Sinking skips.
    _bonesFound = true;
    const Platform::Animator* animator = _avatar.Animator();
    if (!animator) return _bones;
    constexpr std::array<HumanBone, 11> Roles{
        HumanBone::Head,          HumanBone::Hips,         HumanBone::Chest,        HumanBone::LeftHand,
        HumanBone::RightHand,     HumanBone::LeftFoot,     HumanBone::RightFoot,    HumanBone::LeftLowerLeg,
        HumanBone::RightLowerLeg, HumanBone::LeftLowerArm, HumanBone::RightLowerArm};
    for (std::size_t i = 0; i < Roles.size(); ++i) _bones[i] = animator->Bone(Roles[i]);
    return _bones;
}

float LyingPose::Sinking(float probe) {
    const Shared::CollisionWorld& world = *_avatar.World();
    float deepest = 0.0f;
    for (const Handle<Node>& bone : RestBones()) {
        if (!bone) continue;
        const Vector3 at = bone->Position();
        const float ground = world.Ground(at.X, at.Z, probe, BoneFootRadius, RockStep).Height;
        // Rest.Y takes out the lift already applied, or the body would count as clear once raised
        // and drop again. A bone at 0.10 with a lift of 0.05 over ground at 0.05 gives 0.05 - 0.09
        // = -0.04.
        deepest = Min(deepest, at.Y - Rest.Y - (ground + Clearance));
    }
    return deepest;
}

void LyingPose::Place() {
    Node& model = *_avatar.Model();
    const Quaternion parent = ParentRotation(model);
    // The parent's rotation is undone around the tilt so that it acts about world axes, on top of
    // the body's yaw.
    model.SetLocalPose(parent.Inverse() * Rest,
                       parent.Inverse() * RestTilt * parent * Quaternion::FromYaw(_avatar.BodyYaw()));
}

void LyingPose::Step(float dt) {
    Node& model = *_avatar.Model();
    const Node* hips = _avatar.Rig().Hips;
    const Shared::CollisionWorld* world = _avatar.World();
    // Zero until 0.6 s after the fall began, half at 1.0 s and full from 1.4 s.
    const float weight = Clamp01((_avatar.Base().DeadTime - StartSeconds) / FadeSeconds);
    Weight = weight;
    if (!hips || !world) {
        model.SetLocalPosition({});
        return;
    }
    // Measured from the parent, which the lift does not move, so the probe does not climb with the
    // body.
    const float probe = (model.Parent() ? model.Parent()->Position() : model.Position()).Y + ProbeAbove;

    const Vector3 under = hips->Position();
    const Shared::SurfacePoint ground = world->Ground(under.X, under.Z, probe, HipsFootRadius, RockStep);
    const Vector3 normal = Vector3{-ground.Slope.X, 1.0f, -ground.Slope.Z}.Normalized();
    const Quaternion tilt =
        Quaternion::Slerp(Quaternion::Identity, Quaternion::FromTo(Vector3::Up, normal), SlopeShare * weight);
    // The exponential makes the easing independent of the frame rate: at 60 frames a second about
    // a tenth of the remaining turn is made each frame.
    RestTilt = Quaternion::Slerp(RestTilt, tilt, 1.0f - std::exp(-6.0f * dt));
    // The sinking is measured on the body as tilted this frame: measured before, a body across a slope would be
    // lifted by the depth its old tilt had and hover once the new one is applied.
    Place();
    const float sinking = Sinking(probe);
    Rest = Vector3::Damp(Rest, {0.0f, -sinking * weight, 0.0f}, 8.0f, dt);
    Place();
}

}  // namespace OstrelKethra::Client
