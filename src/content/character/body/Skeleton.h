// The joints of the reference figure, which every look and every clip is made for. It stands on the origin facing +z,
// with its arms out sideways and its palms down, and no bone is rotated.
#pragma once

#include "platform/anim/HumanBone.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CharacterArt {

inline constexpr float FigureHeight = 1.78f;
inline constexpr int ThumbFinger = 0;
inline constexpr int Fingertip = HumanFingerJoints;  // As a joint number.

Vector3 JointOf(HumanBone bone);
// Of the right hand; `joint` may be `Fingertip`.
Vector3 FingerJoint(int finger, int joint);
// The direction that the nail of a right finger faces.
Vector3 FingerBack(int finger);

// A point of the right side, or its twin on the left.
constexpr Vector3 OnSide(Vector3 right, bool left) {
    return left ? right.WithX(-right.X) : right;
}

constexpr Vector3 OnRight(Vector3 point) {
    return OnSide(point, point.X < 0.0f);
}

}  // namespace OstrelKethra::Client::CharacterArt
