// The random choices that the effect recipes are written in.
#pragma once

#include "platform/math/Rand.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::Scatter {

using Rand::Range;

// Degrees.
inline float AnyAngle() {
    return Range(0.0f, 360.0f);
}

// Within ±`limit`.
inline float AnySpin(float limit) {
    return Range(-limit, limit);
}

// A point within `radius` of the origin.
inline Vector3 Within(float radius) {
    return Rand::InsideUnitSphere() * radius;
}

// A point in the upper half of the unit sphere.
inline Vector3 InDome() {
    const Vector3 point = Rand::InsideUnitSphere();
    return point.WithY(std::abs(point.Y));
}

// A unit direction near `bias`; the longer that is against `spread`, the nearer.
inline Vector3 Around(Vector3 bias, float spread) {
    return (bias + Within(spread)).Normalized();
}

}  // namespace OstrelKethra::Client::Scatter
