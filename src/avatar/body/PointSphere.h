// A sphere that bounds a cloud of the skin's points: centred in the box round them, out to the farthest.
#pragma once

#include <span>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct PointSphere {
    Vector3 Centre;
    float Radius = 0.0f;
};

// At the origin, of no radius, round no points.
PointSphere SphereAround(std::span<const Vector3> points);

}  // namespace OstrelKethra::Client
