/*
 * Drives the recoil animation through spring velocities. Shot and DryFire only add impulses, Step
 * turns them into movement and pulls it back to zero, and Shown scales the result into a pose.
 * Because impulses add up, rapid shots build on movement that has not settled yet.
 */
#include "shared/combat/ViewRecoil.h"

#include <cmath>

#include "shared/world/view/ViewSpring.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float AimedKick = 0.45f;
constexpr float AimedRoll = 0.4f;

// Velocity given to each spring per unit of the gun's strength.
constexpr float BackImpulse = -60.0f;
constexpr float RiseImpulse = -40.0f;
constexpr float YawImpulse = 12.0f;
constexpr float RollImpulse = 25.0f;
constexpr float CamImpulse = 20.0f;
constexpr float DryRiseImpulse = -4.0f;
constexpr float DryBackVelocity = -0.06f;

constexpr float CamRollShare = 0.15f;

}  // namespace

void ViewRecoil::Shot(float kick, float rise, float recoilUp, bool aiming, float yawNoise, float rollNoise) {
    // Aiming weakens the kick here and again in Shown: fully aimed, the gun's rise turns it by
    // 0.45 * 0.1 = 0.045 of the hip amount. The camera impulse is reduced only in Shown.
    const float steadied = aiming ? AimedKick : 1.0f;
    BackV += BackImpulse * kick * steadied;
    RiseV += RiseImpulse * rise * steadied;
    YawV += steadied * YawImpulse * rise * yawNoise;
    RollV += (aiming ? AimedRoll : 1.0f) * RollImpulse * rise * rollNoise;
    CamV += CamImpulse * recoilUp;
}

void ViewRecoil::DryFire(float rise) {
    RiseV += DryRiseImpulse * rise;
    BackV += DryBackVelocity;
}

void ViewRecoil::Step(float dt) {
    Spring(Back, BackV, 260.0f, 0.75f, dt);
    Spring(Rise, RiseV, 220.0f, 0.7f, dt);
    Spring(Yaw, YawV, 200.0f, 0.7f, dt);
    Spring(Roll, RollV, 160.0f, 0.6f, dt);
    Spring(Cam, CamV, 180.0f, 0.8f, dt);
}

RecoilPose ViewRecoil::Shown(float aim) const {
    const float turn = TurnScale(aim);
    const float punch = PunchScale(aim);
    // Back is not part of the pose, as it is a distance and not an angle.
    return {turn * Rise, turn * Yaw, turn * Roll, punch * Cam, punch * CamRollShare * Roll};
}

float ViewRecoil::SightDeviation(float aim) const {
    const RecoilPose pose = Shown(aim);
    // A shot drives Rise negative and Cam positive, so subtracting adds the two: a pitch of -2 and
    // a camera rise of 1 make 3 degrees.
    const float vertical = pose.CamUp - pose.Pitch;
    return std::sqrt(pose.Yaw * pose.Yaw + vertical * vertical);
}

void ViewRecoil::Spring(float& position, float& velocity, float stiffness, float damping, float dt) {
    ViewSpring spring{position, velocity};
    // The spring takes an angular frequency, which is the root of the stiffness at unit mass.
    spring.Step(0.0f, std::sqrt(stiffness), damping, dt);
    position = spring.X;
    velocity = spring.V;
}

}  // namespace OstrelKethra::Shared
