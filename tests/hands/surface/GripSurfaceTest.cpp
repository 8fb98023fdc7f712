/*
 * Builds grip surfaces from triangles and checks what they answer about points near them. A
 * sampled box ties the inside test to the signed distance, and a gun built with and without its
 * magazine shows that the left-out part no longer counts as surface.
 */
#include "hands/surface/GripSurface.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Mesh.h"
#include "support/GripBoxes.h"
#include "weapons/WeaponModels.h"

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
                // Strictly below zero: a point at distance 0 must count as outside.
                ASSERT_EQ(surface->Inside(point, 0.1f), surface->Distance(point, 0.1f) < 0.0f);
                inside += surface->Inside(point, 0.1f) ? 1 : 0;
                ++checked;
            }
        }
    }
    // Without samples on both sides, two answers that never change would agree as well.
    EXPECT_GT(inside, 0);
    EXPECT_LT(inside, checked);
    EXPECT_FALSE(surface->Inside({0.5f, 0.0f, 0.0f}, 0.1f)) << "beyond the range";
}

// A reload takes the magazine away; the fingers must not find it where it sat.
TEST(GripSurface, AGunWithItsMagazineOutLeavesTheMagazineOut) {
    const MeshPtr& mag = WeaponModels::Get(ItemId::Smg).Mag.Mesh;
    ASSERT_TRUE(mag);
    const std::vector<Vector3>& corners = mag->Data().Positions;
    // The magazine's lowest corner, likely to be far from the rest of the gun, is looked up
    // unshifted in both surfaces.
    const Vector3 magFoot = *std::ranges::min_element(corners, {}, [](Vector3 corner) { return corner.Y; });

    const GripSurfacePtr whole = GripSurface::Build(GripSurface::TrianglesOf(ItemId::Smg));
    const GripSurfacePtr magOut = GripSurface::Build(GripSurface::TrianglesOf(ItemId::Smg, GunParts::MagOut));
    ASSERT_TRUE(whole && magOut);
    EXPECT_LT(std::abs(whole->Distance(magFoot, 0.05f)), 0.0005f);
    // Capped at 5 cm, the search must still find nothing within 2 cm.
    EXPECT_GT(magOut->Distance(magFoot, 0.05f), 0.02f);
    EXPECT_LT(magOut->Triangles(), whole->Triangles());
}

}  // namespace
}  // namespace OstrelKethra::Testing
