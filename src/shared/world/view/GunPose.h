// Composes the first-person gun's pose in camera space from its hip and aimed poses and all that moves it.
#pragma once

#include "shared/core/Quat.h"

namespace OstrelKethra::Shared {

// Metres and degrees.
struct GunPoseInput {
    Vec3 HipPos, HipEuler;
    Vec3 AdsPos, AdsEuler;
    Vec3 Pivot;                                                     // For GunPose::Origin.
    float Aim = 0.0f;                                               // 0 at the hip, 1 down the sights.
    float Sprint = 0.0f, Crouch = 0.0f, Lower = 0.0f, Wall = 0.0f;  // Postures, each 0..1.
    float BobX = 0.0f, BobY = 0.0f, BobRoll = 0.0f;                 // From a Gait.
    float SwayYaw = 0.0f, SwayPitch = 0.0f;                         // From a LookSway.
    float Time = 0.0f;                                              // Seconds; drives the breathing.
    float KickBack = 0.0f;                                          // Recoil along z.
    float KickPitch = 0.0f, KickYaw = 0.0f, KickRoll = 0.0f;
    float Impulse = 0.0f;    // From a BodyImpulse.
    float ReachPull = 0.0f;  // From ViewMotion::ReachPull.
    float Strafe = 0.0f;     // The strafe input, -1..1.
};

namespace GunPose {

inline constexpr float AdsBreath = 0.035f;  // Degrees of breathing sway.
inline constexpr float HipBreath = 0.25f;
inline constexpr float AdsBob = 0.06f;  // The shares of bob and look sway that are left when aiming.
inline constexpr float AdsSway = 0.12f;

struct Result {
    Vec3 Position;
    Quat Rotation;
};

Result Compose(const GunPoseInput& input);
// Where the gun's origin goes when it turns about a pivot instead.
Vec3 Origin(Vec3 position, Quat rotation, Vec3 pivot);

}  // namespace GunPose
}  // namespace OstrelKethra::Shared
