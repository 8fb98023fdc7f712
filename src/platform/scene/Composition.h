// How a node's world rotation follows from its parent's and its own local one, and back. The scene's nodes compose
// this way, and so may code that poses a copy of a chain of bones on trial and must come out exactly where the nodes
// would.
#pragma once

#include "platform/math/Quaternion.h"

namespace OstrelKethra::Platform {

// The sign of each axis's scale, never zero.
inline Vector3 SignsOf(Vector3 scale) {
    return {SignOrOne(scale.X), SignOrOne(scale.Y), SignOrOne(scale.Z)};
}

// A rotation as seen through a parent whose axes are flipped by `signs`. Its own inverse.
inline Quaternion Reflected(Quaternion rotation, Vector3 signs) {
    return {rotation.X * signs.Y * signs.Z, rotation.Y * signs.X * signs.Z, rotation.Z * signs.X * signs.Y, rotation.W};
}

// The world rotation of a child under a parent of world rotation `parent` and axis signs `parentSigns`.
inline Quaternion WorldRotationUnder(Quaternion parent, Vector3 parentSigns, Quaternion local) {
    return parent * Reflected(local, parentSigns);
}

// The local rotation that gives a child of such a parent the world rotation `world`.
inline Quaternion LocalRotationUnder(Quaternion parent, Vector3 parentSigns, Quaternion world) {
    return Reflected(parent.Inverse() * world, parentSigns);
}

// Rotations are fed back into themselves frame after frame, and would drift off unit length: a local rotation is
// stored normalised once it has drifted.
inline Quaternion Settled(Quaternion rotation) {
    const bool drifted = !(std::abs(Quaternion::Dot(rotation, rotation) - 1.0f) < 1e-6f);
    return drifted ? rotation.Normalized() : rotation;
}

}  // namespace OstrelKethra::Platform
