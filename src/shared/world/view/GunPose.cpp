/*
 * Builds the gun's pose in layers: Compose blends the hip and aimed poses by Aim, then has Adopt
 * add postures, strafe, bob with breathing, and last recoil with look sway. Aiming fades most of
 * the small motions so that the sights stay steady. Nothing is kept between calls.
 */
#include "shared/world/view/GunPose.h"

#include <cmath>

#include "base/Math.h"
#include "shared/world/view/ViewMotion.h"

namespace OstrelKethra::Shared::GunPose {
namespace {

using ViewMotion::Euler;

constexpr float BobWidth = 0.011f;
constexpr float BobHeight = 0.012f;
constexpr float BobRollDegrees = 1.2f;
constexpr float CrouchBobLoss = 0.45f;
constexpr float AdsImpulse = 0.15f;
constexpr float StrafeLag = -0.006f;
constexpr float StrafeRoll = -2.5f;
constexpr float AdsStrafeRoll = 0.04f;
constexpr float DropPerKickDegree = -0.0008f;
constexpr float RollPerSwayYaw = 0.6f;

// What a posture does to the gun at full weight.
struct Posture {
    Vec3 Offset;
    Vec3 Angles;
};

constexpr Posture Crouched{{-0.006f, -0.012f, -0.01f}, {0, 0, 3}};
constexpr Posture Sprinting{{-0.05f, -0.045f, -0.04f}, {18, -30, 18}};
constexpr Posture AgainstWall{{-0.02f, -0.03f, -0.18f}, {-38, -12, 10}};
constexpr Posture Lowered{{0.01f, -0.24f, -0.06f}, {38, 6, -8}};

// Offsets add up in camera space, but each rotation multiplies on the right and so turns the gun
// about its own, already turned axes. Reordering the calls in Compose therefore changes the pose.
void Adopt(Result& pose, const Posture& posture, float weight) {
    pose.Position += posture.Offset * weight;
    pose.Rotation = pose.Rotation * Euler(posture.Angles * weight);
}

// Two waves of unrelated periods on each axis, so that the breathing never quite repeats.
Vec3 Breathing(float time) {
    return {0.7f * std::sin(1.25f * time) + 0.3f * std::sin(0.53f * time + 1.3f),
            (0.4f * std::sin(0.37f * time) + 0.6f * std::sin(0.81f * time + 0.4f)) * 0.6f, 0.0f};
}

}  // namespace

Result Compose(const GunPoseInput& input) {
    const float aim = Clamp01(input.Aim);
    const float hip = 1.0f - aim;
    // Runs from 1 at the hip to the given share at full aim; a share of 0.06 at half aim gives 0.5
    // + 0.5 * 0.06 = 0.53.
    const auto leftWhenAiming = [&](float share) { return hip + aim * share; };
    Result pose{input.HipPos + (input.AdsPos - input.HipPos) * aim,
                ViewMotion::Slerp(Euler(input.HipEuler), Euler(input.AdsEuler), aim)};

    Adopt(pose, Crouched, input.Crouch * hip);
    Adopt(pose, Sprinting, input.Sprint);
    Adopt(pose, AgainstWall, input.Wall);
    Adopt(pose, Lowered, input.Lower);
    // The weight is signed here, so strafing the other way mirrors both the shift and the roll.
    Adopt(pose, {{StrafeLag * hip, 0, 0}, {0, 0, StrafeRoll * leftWhenAiming(AdsStrafeRoll)}}, input.Strafe);

    const float bob = leftWhenAiming(AdsBob) * (1.0f - input.Crouch * CrouchBobLoss);
    // The impulse is scaled here and again by bob below: standing at full aim, 0.15 * 0.06 = 0.009
    // of it is left.
    const Vec3 bobOffset{input.BobX * BobWidth, input.BobY * BobHeight + leftWhenAiming(AdsImpulse) * input.Impulse, 0};
    const Vec3 breath = Breathing(input.Time) * (aim * AdsBreath + hip * HipBreath);
    Adopt(pose, {bobOffset * bob, {breath.X, breath.Y, input.BobRoll * BobRollDegrees * bob}}, 1.0f);

    const Vec3 sway = Vec3{input.SwayPitch, input.SwayYaw, -input.SwayYaw * RollPerSwayYaw} * leftWhenAiming(AdsSway);
    const Vec3 kick{input.KickPitch, input.KickYaw, input.KickRoll};
    // Recoil keeps its full strength at any aim; only the look sway was reduced above.
    Adopt(pose, {{0, input.KickPitch * DropPerKickDegree, input.KickBack - input.ReachPull}, kick + sway}, 1.0f);
    return pose;
}

// A gun point p lands at position + pivot + rotation * (p - pivot); the part without p is the
// origin returned here. The pivot itself stays at position + pivot under any rotation.
Vec3 Origin(Vec3 position, Quat rotation, Vec3 pivot) {
    return position + pivot - rotation.Rotate(pivot);
}

}  // namespace OstrelKethra::Shared::GunPose
