#include "hands/surface/GripSurface.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// The twelve triangles of a box about the origin, each facing out.
std::vector<GripTriangle> Box(Vector3 half) {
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

TEST(GripSurface, InsideAgreesWithTheSignOfTheDistance) {
    const GripSurfacePtr surface = GripSurface::Build(Box({0.02f, 0.015f, 0.08f}));
    ASSERT_TRUE(surface);
    int inside = 0, checked = 0;
    for (float x = -0.04f; x <= 0.04f; x += 0.0037f) {
        for (float y = -0.03f; y <= 0.03f; y += 0.0031f) {
            for (float z = -0.1f; z <= 0.1f; z += 0.0113f) {
                const Vector3 point{x, y, z};
                ASSERT_EQ(surface->Inside(point, 0.1f), surface->Distance(point, 0.1f) < 0.0f);
                inside += surface->Inside(point, 0.1f) ? 1 : 0;
                ++checked;
            }
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_LT(inside, checked);
    EXPECT_FALSE(surface->Inside({0.5f, 0.0f, 0.0f}, 0.1f)) << "beyond the range";
}

}  // namespace
}  // namespace OstrelKethra::Testing
