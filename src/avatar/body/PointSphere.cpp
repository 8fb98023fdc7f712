/*
 * Finds the box round the points, then widens a sphere from its centre until it reaches the
 * farthest point.
 */
#include "avatar/body/PointSphere.h"

#include "base/Math.h"
#include "platform/math/Bounds.h"

namespace OstrelKethra::Client {

PointSphere SphereAround(std::span<const Vector3> points) {
    PointSphere sphere{Bounds::Around(points).Center, 0.0f};
    for (const Vector3 point : points) sphere.Radius = Max(sphere.Radius, Vector3::Distance(point, sphere.Centre));
    return sphere;
}

}  // namespace OstrelKethra::Client
