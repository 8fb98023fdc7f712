// Boxes made of grip triangles, for the tests of the searches over a held item's surface.
#pragma once

#include <utility>
#include <vector>

#include "hands/surface/TriangleGrid.h"

namespace OstrelKethra::Client {

// The twelve triangles of a box about the origin, each facing out; `half` is half its size on each axis, in metres.
inline std::vector<GripTriangle> BoxTriangles(Vector3 half) {
    std::vector<GripTriangle> triangles;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 normal;
            normal[axis] = side;
            Vector3 u, v;
            u[(axis + 1) % 3] = half[(axis + 1) % 3];
            v[(axis + 2) % 3] = half[(axis + 2) % 3];
            const Vector3 centre = normal * half[axis];
            const Vector3 a = centre - u - v, b = centre + u - v, c = centre + u + v, d = centre - u + v;
            for (GripTriangle triangle : {GripTriangle{a, b, c}, GripTriangle{a, c, d}}) {
                if (Vector3::Dot(triangle.AreaNormal(), normal) < 0.0f) std::swap(triangle.B, triangle.C);
                triangles.push_back(triangle);
            }
        }
    }
    return triangles;
}

}  // namespace OstrelKethra::Client
