// How far a finger and the thumb that closes over it lie in each other.
#pragma once

#include "hands/solver/FingerFit.h"

namespace OstrelKethra::Testing {

// A segment as the skin has it. A fingertip's skin ends at its bone's end, where a capsule's round end would reach a
// girth beyond it: measured so, a finger in front of the thumb's tip read as up to 7 mm inside it.
inline Client::GripCapsule SkinOf(const Client::HandPose& pose, int joint) {
    using namespace Client;
    GripCapsule segment = GripCapsule::Of(pose, joint);
    if (HandRig::PhalanxOf(joint) != Phalanx::Distal) return segment;
    const Vector3 axis = segment.B - segment.A;
    const float length = axis.Length();
    if (length > 0.0f) segment.B -= axis * (Min(segment.Radius, length * 0.5f) / length);
    return segment;
}

// Metres: the deepest that the skin of the thumb's two outer segments lies in any finger, or a finger's skin in them;
// 0 where they keep apart. The thumb's root is joined to the palm by flesh, so it is not counted.
inline float FingersInTheThumb(const Client::HandPose& pose) {
    using namespace Client;
    constexpr int ThumbRoot = HandRig::Id(Finger::Thumb, Phalanx::Proximal);
    constexpr int ThumbTip = HandRig::Id(Finger::Thumb, Phalanx::Distal);
    GripTarget fingers;
    GripTarget thumb;
    for (int joint = 0; joint < ThumbRoot; ++joint) fingers.Capsules.push_back(SkinOf(pose, joint));
    for (int joint = ThumbRoot + 1; joint <= ThumbTip; ++joint) thumb.Capsules.push_back(SkinOf(pose, joint));
    float deepest = 0.0f;
    for (int joint = ThumbRoot + 1; joint <= ThumbTip; ++joint)
        deepest = Max(deepest, -HandContact::SegContact(pose, fingers, joint));
    for (int joint = 0; joint < ThumbRoot; ++joint)
        deepest = Max(deepest, -HandContact::SegContact(pose, thumb, joint));
    return deepest;
}

}  // namespace OstrelKethra::Testing
