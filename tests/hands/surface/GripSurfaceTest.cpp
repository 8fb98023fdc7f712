#include "hands/surface/GripSurface.h"

#include <gtest/gtest.h>

#include "support/GripBoxes.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

TEST(GripSurface, InsideAgreesWithTheSignOfTheDistance) {
    const GripSurfacePtr surface = GripSurface::Build(BoxTriangles({0.02f, 0.015f, 0.08f}));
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
