// The positions of limbs and of the whole body that several clips pass through. The heights of the crouch, the seat
// and the fall agree with those that shots are tested against.
#pragma once

#include "content/character/motion/Posture.h"

namespace OstrelKethra::Client::CharacterArt {

namespace Arms {
// Neither this nor ElbowOut is of unit length (this one is about 1.12), since they give a
// direction and not a place.
inline constexpr Vector3 ElbowDown{0.35f, -1.0f, -0.35f};
inline constexpr Vector3 ElbowOut{1.0f, -0.35f, -0.4f};

// Since +x is outwards on both sides, each constant in this list serves either arm unchanged. A
// negative x, as in Guard, brings the wrist inwards past its own shoulder.
inline constexpr ArmPosture Ready{{0.08f, -0.42f, 0.22f}, {0.5f, -0.3f, -1.0f}, {20, 0, 0}, 0.35f};
inline constexpr ArmPosture Holding{{0.06f, -0.37f, 0.27f}, {0.4f, -0.4f, -1.0f}, {5, 10, 0}, GrippingFingers};
inline constexpr ArmPosture Guard{{-0.05f, -0.02f, 0.25f}, ElbowDown, {15, 0, 0}, ClenchedFingers};
inline constexpr ArmPosture Balancing{{0.33f, -0.32f, 0.14f}, {0.4f, -0.2f, -1.0f}, {30, 0, 0}, 0.15f};
inline constexpr ArmPosture Flung{{0.36f, 0.02f, 0.25f}, ElbowDown, {45, 0, 10}, 0.1f};
inline constexpr ArmPosture Bracing{{0.1f, -0.08f, 0.44f}, ElbowOut, {60, 0, 60}, 0.05f};
inline constexpr ArmPosture Clutching{{-0.1f, -0.3f, 0.18f}, ElbowOut, {0, 0, -25}, 0.3f};
inline constexpr ArmPosture OverKnee{{0.0f, -0.2f, 0.36f}, ElbowOut, {35, 0, -10}, 0.35f};
inline constexpr ArmPosture RifleGrip{{-0.06f, -0.27f, 0.22f}, ElbowOut, {5, 15, 10}, GrippingFingers};
inline constexpr ArmPosture RifleSupport{{-0.11f, -0.33f, 0.34f}, ElbowDown, {-65, 10, 0}, 0.55f};
// The two pistol wrists differ by at most 2 cm on an axis, each counted from its own shoulder, so
// a change to one usually needs the matching change to the other.
inline constexpr ArmPosture PistolGrip{{-0.14f, 0.04f, 0.5f}, ElbowDown, {5, 10, 10}, GrippingFingers};
inline constexpr ArmPosture PistolSupport{{-0.15f, 0.02f, 0.49f}, ElbowDown, {0, 20, 5}, 0.6f};
}  // namespace Arms

namespace Postures {
inline constexpr Posture Standing{};

// Pelvis and spine add up to a chest leaning 22 + 20 = 42 degrees, while Gaze is taken from the
// model and leaves the head at only 5. The bare numbers after each foot are Pitch and ToeOut.
inline constexpr Posture Crouching{.Hips{0, 0.48f, -0.17f},
                                   .Pelvis{22, 0, 0},
                                   .Spine{20, 0, 0},
                                   .Gaze{5, 0, 0},
                                   .LeftArm = Arms::OverKnee,
                                   .RightArm = Arms::OverKnee,
                                   .LeftLeg{{0.16f, 0, 0.05f}, 0, 14},
                                   .RightLeg{{0.15f, 0, -0.17f}, 28, 18}};

// Both soles are off the ground, at 0.17 and 0.1 m. The legs give no ToeOut, so it keeps its
// default of 7.
inline constexpr Posture Airborne{.Hips{0, 0.95f, 0},
                                  .Pelvis{4, 0, 0},
                                  .Spine{7, 0, 0},
                                  .Gaze{8, 0, 0},
                                  .LeftArm = Arms::Balancing,
                                  .RightArm = Arms::Balancing,
                                  .LeftLeg{{0.13f, 0.17f, 0.12f}, 18},
                                  .RightLeg{{0.13f, 0.1f, -0.2f}, 40}};

// Down on the right knee.
inline constexpr Posture Kneeling{.Hips{0, 0.5f, -0.1f},
                                  .Pelvis{14, 0, 0},
                                  .Spine{22, 0, 0},
                                  .Gaze{25, 0, 0},
                                  .LeftArm = Arms::OverKnee,
                                  .RightArm = Arms::Ready,
                                  .LeftLeg{{0.14f, 0, 0.24f}, 0, 10},
                                  .RightLeg{{0.12f, 0, -0.52f}, 72, 3}};

// With the hips `ahead` of the root.
constexpr Posture OnBack(float ahead) {
    // Feet are placed in the model's frame, so they must carry `ahead` just as the hips do:
    // OnBack(0.5) puts the hips at 0.5 and the left foot at 1.43. Gaze is from the model too, so
    // -84 is only 4 degrees forward of a chest at -90 + 2 = -88.
    return {.Hips{0, 0.125f, ahead},
            .Pelvis{-90, 0, 0},
            .Spine{2, 0, 0},
            .Gaze{-84, 0, 0},
            .LeftArm{{0.46f, -0.26f, -0.06f}, {0.1f, -1, -0.2f}, {-30, 0, 0}},
            .RightArm{{0.44f, -0.17f, -0.06f}, {0.3f, -1, -0.15f}, {-20, 0, 0}},
            .LeftLeg{{0.2f, 0, ahead + 0.93f}, -58, 18},
            .RightLeg{{0.17f, 0, ahead + 0.76f}, -20, 14}};
}

// The feet lie behind the hips here, hence the subtraction. The yaw of 86 in Gaze turns the face
// to the right.
constexpr Posture OnFace(float ahead) {
    return {.Hips{0, 0.125f, ahead},
            .Pelvis{88, 0, 0},
            .Spine{0, 0, 4},
            .Gaze{20, 86, 84},
            .LeftArm{{0.2f, -0.46f, 0.09f}, {1, 0, 0.1f}, {30, 0, 0}},
            .RightArm{{0.22f, 0.26f, 0.1f}, {1, -0.4f, 0.1f}, {0, 0, 10}},
            .LeftLeg{{0.15f, 0, ahead - 1.17f}, 140, 0},
            .RightLeg{{0.24f, 0, ahead - 1.15f}, 135, -8}};
}
}  // namespace Postures

}  // namespace OstrelKethra::Client::CharacterArt
