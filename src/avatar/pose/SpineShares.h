// How far the pose pass turns and bends a standing body's trunk towards its look and its held item, and the share of
// that which each of the spine's three bones takes. Read by the pose pass and by whatever poses a trunk as it does.
#pragma once

#include "base/Math.h"
#include "hands/hold/HoldSpec.h"

namespace OstrelKethra::Client::SpineShares {

// Of one spine bone, in degrees per degree.
struct BoneShare {
    float OfPitch;        // Of the look's pitch...
    float OfBracedPitch;  // ...and more of it, by how stiffly a raised gun or bow braces the trunk.
    float OfTurn;         // Of the trunk's turn towards the look.
    float OfBlade;        // Of the blade that turns a raised long gun's or bow's bearer side on.
};

inline constexpr BoneShare Spine{0.15f, 0.15f, 0.30f, 0.40f};
inline constexpr BoneShare Chest{0.20f, 0.10f, 0.30f, 0.35f};
inline constexpr BoneShare UpperChest{0.15f, 0.05f, 0.25f, 0.25f};

// Of the look's yaw off the hips that the trunk turns: a gun's bearer turns a little past the look, others short of it.
inline float TurnShare(HoldClass hold) {
    return IsGun(hold) ? 1.17f : 0.8f;
}

// How stiffly a raised gun or bow braces the trunk, 0 to 1, by the aim; `lowReady` is the hold's switch for long guns
// carried at low ready.
inline float Stiffness(HoldClass hold, float aim, bool lowReady) {
    const bool braced = IsGun(hold) || hold == HoldClass::Bow;
    return braced ? Clamp01(lowReady ? aim : Max(aim, 0.5f)) : 0.0f;
}

// Degrees a long gun's bearer turns the trunk to the right, by the aim.
inline float LongGunBlade(float aim, bool lowReady) {
    const float raised = lowReady ? 0.35f + 0.65f * aim : 0.6f + 0.4f * aim;
    return (22.0f + 8.0f * aim) * raised;
}

// Degrees one bone pitches for the look's pitch and the trunk's stiffness, and turns for the trunk's turn and blade.
inline float PitchOf(const BoneShare& bone, float pitch, float stiffness) {
    return pitch * (bone.OfPitch + bone.OfBracedPitch * stiffness);
}
inline float YawOf(const BoneShare& bone, float turn, float blade) {
    return bone.OfTurn * turn + bone.OfBlade * blade;
}

}  // namespace OstrelKethra::Client::SpineShares
