// An endless plane: the points where dot(Normal, point) + Offset is zero.
#pragma once

#include <optional>

#include "platform/math/Ray.h"

namespace OstrelKethra::Platform {

struct Plane {
    Vector3 Normal = Vector3::Up;
    float Offset = 0.0f;

    static Plane Through(Vector3 point, Vector3 normal) {
        normal = normal.Normalized();
        return {normal, -Vector3::Dot(normal, point)};
    }

    // Positive on the side that the normal points to.
    constexpr float SignedDistance(Vector3 point) const { return Vector3::Dot(Normal, point) + Offset; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return point - Normal * SignedDistance(point); }

    // How far along the ray it meets the plane, from either side.
    std::optional<float> Raycast(const Ray& ray) const {
        const float distance = -SignedDistance(ray.Origin) / Vector3::Dot(Normal, ray.Direction);
        return std::isfinite(distance) && distance >= 0.0f ? std::optional(distance) : std::nullopt;
    }
};

}  // namespace OstrelKethra::Platform
