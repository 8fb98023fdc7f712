#include "runner/checks/ScreenBox.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Client {
namespace {

const ScreenBox::View Wide{.TanHalfHeight = 0.6f, .Aspect = 16.0f / 9.0f, .Nearest = 0.01f};

ScreenBox::Corners BoxAt(Vector3 centre, Vector3 half) {
    ScreenBox::Corners corners;
    for (int corner = 0; corner < 8; ++corner)
        corners[corner] = centre + Vector3{corner & 1 ? half.X : -half.X, corner & 2 ? half.Y : -half.Y,
                                           corner & 4 ? half.Z : -half.Z};
    return corners;
}

TEST(ScreenBox, APartShowsWhenTheBoxCrossesTheView) {
    struct Case {
        const char* Name;
        Vector3 Centre, Half;
        bool Shows;
    };
    for (const Case& c : {
             Case{"in the middle", {0.0f, 0.0f, 1.0f}, {0.1f, 0.1f, 0.1f}, true},
             // Every corner lies past the left or right edge, yet the shaft runs across the screen.
             Case{"a long handle across the view", {0.0f, 0.0f, 0.4f}, {1.0f, 0.01f, 0.01f}, true},
             // The eye inside the box: its far face fills the screen.
             Case{"round the eye", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, true},
             Case{"below the lower edge", {0.0f, -0.7f, 0.3f}, {0.05f, 0.05f, 0.05f}, false},
             Case{"past the right edge", {0.5f, 0.0f, 0.15f}, {0.05f, 0.05f, 0.05f}, false},
             Case{"behind the eye", {0.0f, 0.0f, -0.5f}, {0.1f, 0.1f, 0.1f}, false},
             // Near the eye, but in front of it: drawn, since nothing of the view model is cut at the world's near
             // plane.
             Case{"a hand 5 cm from the eye", {0.02f, -0.02f, 0.05f}, {0.02f, 0.02f, 0.02f}, true},
         }) {
        EXPECT_EQ(ScreenBox::Shows(BoxAt(c.Centre, c.Half), Wide), c.Shows) << c.Name;
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
