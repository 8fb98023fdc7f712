// Where a first-person gun sits: at the hip, aimed, between the two, tilted for a reload and pushed off the eye.
// Positions are in the camera's space; a pose turns the gun about its grip point. Angles in degrees.
#pragma once

#include "hands/poses/HandPoses.h"
#include "platform/math/Bounds.h"
#include "platform/math/Pose.h"
#include "weapons/WeaponRig.h"

namespace OstrelKethra::Client::GunPoses {

struct EulerPose {
    Vector3 Position;
    Vector3 Euler;
};

struct AimedPose {
    Vector3 Position;
    float Relief = 0.0f;  // From the eye to the rear sight.
};

inline constexpr float EyeClearance = 0.08f;

// Where the gun's root node goes for a pose about its grip.
Vector3 RootOf(const WeaponRig& rig, const Pose& pose);

EulerPose HipOf(const WeaponRig& rig);
// The entry's own hip pose when there is one.
EulerPose HipOf(const WeaponRig& rig, const HandPoses::Entry* entry);
float EyeReliefOf(const WeaponRig& rig, const HandPoses::Entry* entry);
// Aimed guns point straight along the camera. `sight` is the fitted sight item, or None.
AimedPose AdsOf(const WeaponRig& rig, const HandPoses::Entry* entry, ItemId sight);
EulerPose AdsOf(const WeaponRig& rig);
Pose RestPose(const WeaponRig& rig, const HandPoses::Entry* entry, float aim);

// Overwrite the offsets and the angles of every style's reload tilt; unset when off.
inline std::optional<Vector3> TiltPosOverride;
inline std::optional<Vector3> TiltRotOverride;
void TiltFor(const WeaponRig& rig, bool handgun, float tilt, Pose& pose, bool baked);

// How far a gun at the hip must move so that its bore line keeps clear of the eye.
Vector3 ClearOfEye(const Bounds& body, const WeaponRig& rig, const Pose& pose);

}  // namespace OstrelKethra::Client::GunPoses
