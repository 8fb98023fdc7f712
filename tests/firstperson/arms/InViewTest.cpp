#include "firstperson/arms/InView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

namespace OstrelKethra::Client {
namespace {

const InView::Screen Wide{.TanHalfHeight = 0.6f, .Aspect = 16.0f / 9.0f, .Keep = 0.2f};

std::array<Vector3, 8> BoxAt(Vector3 centre, Vector3 half) {
    std::array<Vector3, 8> corners;
    for (int corner = 0; corner < 8; ++corner)
        corners[corner] = centre + Vector3{corner & 1 ? half.X : -half.X, corner & 2 ? half.Y : -half.Y,
                                           corner & 4 ? half.Z : -half.Z};
    return corners;
}

struct Extent {
    float Low, High;
};

// The box's extent on the screen along x or y, in half-widths or half-heights.
Extent OnScreen(const std::array<Vector3, 8>& corners, bool vertical) {
    Extent extent{1e9f, -1e9f};
    for (const Vector3 corner : corners) {
        const float across = vertical ? corner.Y / (corner.Z * Wide.TanHalfHeight)
                                      : corner.X / (corner.Z * Wide.TanHalfHeight * Wide.Aspect);
        extent = {std::min(extent.Low, across), std::max(extent.High, across)};
    }
    return extent;
}

std::array<Vector3, 8> Moved(std::array<Vector3, 8> corners, Vector3 by) {
    for (Vector3& corner : corners) corner += by;
    return corners;
}

TEST(InView, AnItemOnTheScreenStaysWhereItIs) {
    EXPECT_EQ(InView::Shift(BoxAt({0.17f, -0.15f, 0.38f}, Vector3::Uniform(0.04f)), Wide), Vector3::Zero);
    // Partly past the lower edge, but more than the kept strip still shows.
    EXPECT_EQ(InView::Shift(BoxAt({0.1f, -0.2f, 0.3f}, Vector3::Uniform(0.06f)), Wide), Vector3::Zero);
}

TEST(InView, AnItemPastAnEdgeComesBackUntilTheKeptStripShows) {
    struct Case {
        const char* Name;
        Vector3 Centre;
        bool Vertical;
        bool FromBelow;  // Past the lower or left edge.
    };
    for (const Case& c : {Case{"below, as in a rock's blow", {-0.1f, -0.7f, 0.3f}, true, true},
                          Case{"above", {0.0f, 0.6f, 0.4f}, true, false},
                          Case{"past the right edge, as in a close wind-up", {0.4f, 0.0f, 0.15f}, false, false},
                          Case{"past the left edge", {-1.2f, 0.0f, 0.5f}, false, true}}) {
        SCOPED_TRACE(c.Name);
        const std::array<Vector3, 8> box = BoxAt(c.Centre, Vector3::Uniform(0.05f));
        const Vector3 shift = InView::Shift(box, Wide);
        EXPECT_EQ(c.Vertical ? shift.X : shift.Y, 0.0f);
        EXPECT_EQ(shift.Z, 0.0f);
        const Extent after = OnScreen(Moved(box, shift), c.Vertical);
        if (c.FromBelow)
            EXPECT_NEAR(after.High, Wide.Keep - 1.0f, 1e-4f);
        else
            EXPECT_NEAR(after.Low, 1.0f - Wide.Keep, 1e-4f);
    }
}

TEST(InView, AnItemSmallerThanTheStripComesInWhole) {
    const std::array<Vector3, 8> pebble = BoxAt({0.0f, -0.9f, 0.5f}, Vector3::Uniform(0.005f));
    const Extent after = OnScreen(Moved(pebble, InView::Shift(pebble, Wide)), true);
    // Whole, and no higher than that.
    EXPECT_GE(after.Low, -1.0f);
    EXPECT_LT(after.Low, -0.9f);
}

TEST(InView, AnItemDrawnBackPastTheEyeStaysOutOfSight) {
    EXPECT_EQ(InView::Shift(BoxAt({0.0f, -0.5f, -0.3f}, Vector3::Uniform(0.05f)), Wide), Vector3::Zero);
    // As a thrown charge at the top of its wind-up: a few corners still just in front, far below the view.
    EXPECT_EQ(InView::Shift(BoxAt({0.05f, -0.1f, -0.01f}, Vector3::Uniform(0.05f)), Wide), Vector3::Zero);
    EXPECT_EQ(InView::Shift({}, Wide), Vector3::Zero);
}

}  // namespace
}  // namespace OstrelKethra::Client
