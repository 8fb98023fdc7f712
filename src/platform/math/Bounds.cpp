/*
 * Grows, transforms and queries boxes kept as a centre and half sizes. Points are treated as boxes
 * of zero size, so growing and overlap each have one implementation that the point versions call.
 */
#include "platform/math/Bounds.h"

namespace OstrelKethra::Platform {

Bounds Bounds::Around(std::span<const Vector3> points) {
    if (points.empty()) return {};
    Vector3 min = points.front();
    Vector3 max = min;
    for (const Vector3& point : points) {
        min = Vector3::Min(min, point);
        max = Vector3::Max(max, point);
    }
    return FromMinMax(min, max);
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds(point, Vector3::Zero));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Absolute values give the farthest reach of any corner, whatever the signs of the rotated
    // axes.
    const Vector3 extents =
        matrix.Axis(0).Abs() * Extents.X + matrix.Axis(1).Abs() * Extents.Y + matrix.Axis(2).Abs() * Extents.Z;
    return {matrix.MultiplyPoint(Center), extents * 2.0f};
}

bool Bounds::Contains(Vector3 point) const {
    return Intersects(Bounds(point, Vector3::Zero));
}

bool Bounds::Intersects(const Bounds& other) const {
    // Touching faces count as overlap.
    return ((other.Center - Center).Abs() - Extents - other.Extents).MaxComponent() <= 0.0f;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, Min()), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float enter = -Infinity;
    float leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = Center[axis] - ray.Origin[axis];
        // A ray parallel to the slab never crosses its faces, so it misses unless it starts
        // between them.
        if (ray.Direction[axis] == 0.0f) {
            if (std::abs(toCenter) > Extents[axis]) return std::nullopt;
            continue;
        }
        // Signed like the direction, so the subtraction below gives the near face even for a ray
        // heading down the axis.
        const float halfSlab = std::copysign(Extents[axis], ray.Direction[axis]);
        enter = OstrelKethra::Max(enter, (toCenter - halfSlab) / ray.Direction[axis]);
        leave = OstrelKethra::Min(leave, (toCenter + halfSlab) / ray.Direction[axis]);
    }
    // A negative `leave` means the whole box lies behind the origin.
    return enter <= leave && leave >= 0.0f ? std::optional(enter) : std::nullopt;
}

}  // namespace OstrelKethra::Platform
