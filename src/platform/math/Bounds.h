// An axis-aligned box.
#pragma once

#include <optional>
#include <span>

#include "platform/math/Matrix4.h"
#include "platform/math/Ray.h"

namespace OstrelKethra::Platform {

struct Bounds {
    Vector3 Center;
    Vector3 Extents;  // Half the size.

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : Center(center), Extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }
    // The smallest box round the points; an empty one at the origin when there are none.
    static Bounds Around(std::span<const Vector3> points);

    constexpr bool operator==(const Bounds&) const = default;
    constexpr Vector3 Size() const { return Extents * 2.0f; }
    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }
    // Bits 0, 1 and 2 of the index choose the upper x, y and z.
    constexpr Vector3 Corner(int index) const {
        return Center +
               Vector3::Scale(Extents, {index & 1 ? 1.0f : -1.0f, index & 2 ? 1.0f : -1.0f, index & 4 ? 1.0f : -1.0f});
    }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Adds `amount` to the size along each axis, half on either side.
    constexpr void Expand(float amount) { Extents += Vector3::Uniform(amount * 0.5f); }
    // The axis-aligned box round this one once transformed.
    Bounds Transformed(const Matrix4& matrix) const;

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    float DistanceSq(Vector3 point) const { return Vector3::DistanceSq(point, ClosestPoint(point)); }
    // How far along the ray it enters the box; negative when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace OstrelKethra::Platform
