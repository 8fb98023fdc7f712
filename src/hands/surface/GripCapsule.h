// A rounded segment in the world or in an item's space: a finger bone that blocks another hand's fingers, or the room
// that a finger sweeps through as it closes.
#pragma once

#include "platform/math/Scalar.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct GripCapsule {
    Vector3 A;
    Vector3 B;
    float Radius = 0.0f;

    // One finger segment of a HandRig or a HandPose.
    template <typename Hand>
    static GripCapsule Of(const Hand& hand, int joint) {
        return {hand.A(joint), hand.B(joint), hand.GirthW(joint)};
    }

    // Signed: negative within it.
    float Distance(Vector3 point) const {
        const Vector3 axis = B - A;
        const float along = Clamp01(Vector3::Dot(point - A, axis) / Max(axis.LengthSq(), 1e-10f));
        return Vector3::Distance(point, A + axis * along) - Radius;
    }
};

}  // namespace OstrelKethra::Client
