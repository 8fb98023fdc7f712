/*
 * Checks the arithmetic behind the maps without starting a client: the signed distance that shapes
 * the icons, the projection between world and screen, and the colours painted from terrain
 * heights. The tests share no state, and each compares results with values that can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <array>

#include "screens/admin/AdminMap.h"
#include "screens/map/MapIcons.h"
#include "screens/map/MapProj.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

TEST(MapIcons, APolygonIsNegativeInsideWhateverItsWinding) {
    // The corners are x, y pairs. The centre is 1 from the nearest edge and inside, hence -1; (2,
    // 0) is 1 outside, hence 1; a point on the edge gives 0.
    constexpr std::array square{-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f};
    constexpr std::array reversed{-1.0f, 1.0f, 1.0f, 1.0f, 1.0f, -1.0f, -1.0f, -1.0f};
    EXPECT_FLOAT_EQ(MapIcons::Poly(0.0f, 0.0f, square), -1.0f);
    EXPECT_FLOAT_EQ(MapIcons::Poly(0.0f, 0.0f, reversed), -1.0f);
    EXPECT_FLOAT_EQ(MapIcons::Poly(2.0f, 0.0f, square), 1.0f);
    EXPECT_FLOAT_EQ(MapIcons::Poly(1.0f, 0.0f, square), 0.0f);
    EXPECT_EQ(MapIcons::Poly(0.0f, 0.0f, std::span<const float>{}), MaxFloat);
    EXPECT_EQ(MapIcons::Get(-1), nullptr);
    EXPECT_EQ(MapIcons::Get(static_cast<int>(MapGlyph::Count)), nullptr);
}

TEST(MapProj, ATurnedViewPutsTheHeadingUpAndMapsBack) {
    // The world point (10, 20) sits at screen (100, 100), at 2 pixels a unit. The point tested is
    // 10 units east, so it lands 20 pixels up, at y = 80, because screen y grows downwards.
    const MapProj proj = MapProj::Turned({100.0f, 100.0f}, {10.0f, 20.0f}, 2.0f, 90.0f, true);
    // Facing east, a point east of the centre lies straight up on screen.
    const Vector2 east = proj.ToScreen(20.0f, 20.0f);
    EXPECT_NEAR(east.X, 100.0f, 1e-3f);
    EXPECT_NEAR(east.Y, 80.0f, 1e-3f);
    const WorldXZ back = proj.ToWorld({130.0f, 55.0f});
    const Vector2 again = proj.ToScreen(back.X, back.Z);
    EXPECT_NEAR(again.X, 130.0f, 1e-3f);
    EXPECT_NEAR(again.Y, 55.0f, 1e-3f);
    EXPECT_FLOAT_EQ(proj.Angle(90.0f), 0.0f);
}

TEST(AdminMap, ThePictureFollowsTheHeightsOfItsOwnWorld) {
    const HeightField sea([](float, float) { return -10.0f; });
    const HeightField beach([](float, float) { return 0.5f; });
    // Two worlds painted one after the other must differ, so a picture kept from the first would
    // fail the second check.
    const std::vector<Color32> deep = AdminMap::AdminMapPixels(sea), sand = AdminMap::AdminMapPixels(beach);
    ASSERT_EQ(deep.size(), static_cast<std::size_t>(AdminMap::Side * AdminMap::Side));
    EXPECT_EQ(deep[0], (Color32{20, 51, 82, 255}));
    EXPECT_EQ(sand[0], (Color32{194, 178, 133, 255}));
}

}  // namespace
}  // namespace OstrelKethra::Client
