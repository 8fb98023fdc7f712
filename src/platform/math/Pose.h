// A rigid frame: a position and a rotation, without scale.
#pragma once

#include "platform/math/Quaternion.h"

namespace OstrelKethra::Platform {

struct Pose {
    Vector3 Position;
    Quaternion Rotation;

    constexpr bool operator==(const Pose&) const = default;
    // `child`, given in `parent`'s frame, brought into the frame that `parent` is given in.
    friend constexpr Pose operator*(const Pose& parent, const Pose& child) {
        return {parent.TransformPoint(child.Position), parent.Rotation * child.Rotation};
    }

    constexpr Vector3 TransformPoint(Vector3 local) const { return Position + Rotation * local; }
    constexpr Vector3 InverseTransformPoint(Vector3 point) const { return Rotation.Inverse() * (point - Position); }
    constexpr Pose Inverse() const { return {InverseTransformPoint(Vector3::Zero), Rotation.Inverse()}; }

    static Pose Lerp(const Pose& from, const Pose& to, float t) {
        return {Vector3::Lerp(from.Position, to.Position, t), Quaternion::Slerp(from.Rotation, to.Rotation, t)};
    }
};

}  // namespace OstrelKethra::Platform
