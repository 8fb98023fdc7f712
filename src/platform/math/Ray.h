// A half line.
#pragma once

#include "platform/math/Vector3.h"

namespace OstrelKethra::Platform {

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Vector3::Forward;

    constexpr Ray() = default;
    // The direction is normalised, so distances along the ray are in metres.
    Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(direction.Normalized()) {}

    constexpr Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

}  // namespace OstrelKethra::Platform
