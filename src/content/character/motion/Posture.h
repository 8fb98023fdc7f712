// A pose as an animator would describe it, by where the hips, hands and feet are, and the bone rotations that give it.
// Lengths are metres and angles degrees; turns are pitch (forwards), yaw (to the right) and roll (to the left). The
// left limbs are described as in a mirror, so +x is always outwards.
#pragma once

#include "platform/anim/HumanPose.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CharacterArt {

inline constexpr float RelaxedFingers = 0.24f;
inline constexpr float GrippingFingers = 0.8f;
inline constexpr float ClenchedFingers = 1.0f;

// In the frame of the chest.
struct ArmPosture {
    Vector3 Wrist{0.07f, -0.545f, 0.045f};  // From the shoulder joint.
    Vector3 Elbow{0.25f, -0.1f, -1.0f};     // The way it points.
    Vector3 Hand{12.0f, 0.0f, 0.0f};        // Rolled thumb inwards, bent to the little finger, bent backwards.
    float Curl = RelaxedFingers;
};

// In the frame of the model.
struct LegPosture {
    Vector3 Foot{0.115f, 0.0f, -0.02f};  // Where the sole would be under the ankle, were the foot flat.
    float Pitch = 0.0f;                  // Up onto the ball; negative is back onto the heel.
    float ToeOut = 7.0f;
    float Roll = 0.0f;     // Onto its inner edge.
    float KneeOut = 0.0f;  // Degrees the knee turns out beyond where the hips and the foot would point it.
};

// It holds nothing but floats, which clips interpolate one by one. The default is standing at ease.
struct Posture {
    Vector3 Hips{0.0f, 0.968f, 0.0f};
    Vector3 Pelvis;  // Its turn.
    Vector3 Spine;   // The chest's turn from the pelvis.
    Vector3 Gaze;    // The head's turn from the model.
    ArmPosture LeftArm;
    ArmPosture RightArm;
    LegPosture LeftLeg;
    LegPosture RightLeg;
};

HumanPose Solve(const Posture& posture);

}  // namespace OstrelKethra::Client::CharacterArt
