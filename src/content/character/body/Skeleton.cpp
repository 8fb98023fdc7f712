/*
 * Works out the joints at compile time into one table, which JointOf reads. The arm takes its
 * height and depth from the wrist and the fingers are offsets from it, so moving the wrist moves
 * them too. The left side is mirrored from the right. FingerJoint reads the finger table directly
 * and so reaches the tips, which have no bone.
 */
#include "content/character/body/Skeleton.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

constexpr Vector3 Wrist{0.73f, 1.435f, -0.02f};

// clang-format off
// From the wrist:  the root                    the middle joint             the last joint               the tip
constexpr Vector3 Fingers[HumanFingerCount][HumanFingerJoints + 1]{
    {{0.022f, -0.014f, 0.019f},  {0.054f, -0.025f, 0.049f},   {0.0805f, -0.032f, 0.067f},  {0.1045f, -0.0383f, 0.0833f}},
    {{0.088f, 0, 0.0295f},       {0.132f, 0, 0.0335f},        {0.157f, 0, 0.0358f},        {0.18f, 0, 0.0379f}},
    {{0.0896f, 0, 0.0083f},      {0.138f, 0, 0.0088f},        {0.167f, 0, 0.0091f},        {0.191f, 0, 0.0093f}},
    {{0.086f, 0, -0.012f},       {0.131f, 0, -0.0155f},       {0.158f, 0, -0.0176f},       {0.1815f, 0, -0.0194f}},
    {{0.079f, -0.002f, -0.0305f}, {0.1145f, -0.002f, -0.0365f}, {0.135f, -0.002f, -0.04f},  {0.156f, -0.002f, -0.0435f}},
};
// clang-format on

constexpr PerHumanBone<Vector3> PlaceJoints() {
    using enum HumanBone;
    PerHumanBone<Vector3> joints{};
    const auto place = [&joints](HumanBone bone, Vector3 position) {
        // The mirrored position is written first, so a bone that is its own mirror ends up with
        // the position as given.
        joints[MirrorOf(bone)] = OnSide(position, true);
        joints[bone] = position;
    };
    place(Hips, {0.0f, 0.97f, 0.0f});
    place(Spine, {0.0f, 1.07f, -0.005f});
    place(Chest, {0.0f, 1.19f, -0.01f});
    place(UpperChest, {0.0f, 1.32f, -0.015f});
    place(Neck, {0.0f, 1.505f, -0.025f});
    place(Head, {0.0f, 1.61f, -0.01f});
    place(RightUpperLeg, {0.088f, 0.925f, 0.0f});
    place(RightLowerLeg, {0.092f, 0.505f, 0.005f});
    place(RightFoot, {0.096f, 0.09f, -0.02f});
    place(RightToes, {0.096f, 0.022f, 0.115f});
    place(RightShoulder, {0.025f, 1.455f, -0.005f});
    // Shoulder, elbow and wrist lie on one straight line, 0.29 m and 0.26 m apart.
    place(RightUpperArm, Wrist.WithX(0.18f));
    place(RightLowerArm, Wrist.WithX(0.47f));
    place(RightHand, Wrist);
    for (int finger = 0; finger < HumanFingerCount; ++finger) {
        for (int joint = 0; joint < HumanFingerJoints; ++joint)
            place(FingerBone(false, finger, joint), Wrist + Fingers[finger][joint]);
    }
    return joints;
}

constexpr PerHumanBone<Vector3> Joints = PlaceJoints();

}  // namespace

Vector3 JointOf(HumanBone bone) {
    return Joints[bone];
}

Vector3 FingerJoint(int finger, int joint) {
    return Wrist + Fingers[finger][joint];
}

Vector3 FingerBack(int finger) {
    if (finger != ThumbFinger) return Vector3::Up;
    const Vector3 along = Fingers[finger][Fingertip] - Fingers[finger][1];
    // Made square to the thumb and of length 1, so that its cross product with the thumb's
    // direction is a sideways axis of length 1 too, as the thumb's view in the skin atlas needs.
    return Vector3::ProjectOnPlane({-0.3f, 0.55f, 0.8f}, along).Normalized();
}

}  // namespace OstrelKethra::Client::CharacterArt
