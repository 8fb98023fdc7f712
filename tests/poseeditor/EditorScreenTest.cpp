/*
 * Checks the editor's layout and projection arithmetic and its undo history with plain numbers,
 * without opening the editor. The layout gives the picture's rectangle, the projection maps
 * between that rectangle and camera space, and the history is filled past its limit and emptied
 * again.
 */
#include "poseeditor/EditorScreen.h"

#include <gtest/gtest.h>

#include "poseeditor/PoseHistory.h"

namespace OstrelKethra::Client {
namespace {

TEST(EditorScreenTest, ThePictureTakesTheCentreAtSixteenByNine) {
    struct Case {
        Vector2 Screen;
        float Scale;
        Rect View;
    };
    // The side columns take 576 units: 1280 - 576 = 704 wide, and 704 * 9 / 16 = 396 high. At
    // scale 2.5 the screen is 3840 / 2.5 = 1536 units wide, which leaves 960 by 540. A width of
    // 700 would leave 124, so the least width of 200 holds, 112.5 high.
    const Case cases[] = {
        {{1280.0f, 720.0f}, 1.0f, {236.0f, 6.0f, 704.0f, 396.0f}},
        {{3840.0f, 2160.0f}, 2.5f, {236.0f, 6.0f, 960.0f, 540.0f}},
        {{700.0f, 600.0f}, 1.0f, {236.0f, 6.0f, 200.0f, 112.5f}},  // The centre column never shrinks below 200.
    };
    for (const Case& c : cases) {
        const EditorScreen::Layout layout = EditorScreen::LayoutFor(c.Screen, false);
        EXPECT_FLOAT_EQ(layout.Scale, c.Scale);
        EXPECT_FLOAT_EQ(layout.View.X, c.View.X);
        EXPECT_FLOAT_EQ(layout.View.Width, c.View.Width);
        EXPECT_FLOAT_EQ(layout.View.Height, c.View.Height);
    }
}

TEST(EditorScreenTest, OnlyTheButtonCoversTheFullScreenPicture) {
    const EditorScreen::Layout full = EditorScreen::LayoutFor({1280.0f, 720.0f}, true);
    EXPECT_TRUE(full.OverPanels({20.0f, 20.0f}));
    EXPECT_FALSE(full.OverPanels({640.0f, 360.0f}));
    const EditorScreen::Layout panels = EditorScreen::LayoutFor({1280.0f, 720.0f}, false);
    // x = 100 is left of the picture, which begins at 236; the next point lies within it.
    EXPECT_TRUE(panels.OverPanels({100.0f, 360.0f}));
    EXPECT_FALSE(panels.OverPanels({600.0f, 200.0f}));
}

TEST(EditorScreenTest, AMoveOnThePictureIsTheMoveThatShowsThere) {
    const EditorScreen::Projection projection{EditorScreen::TanHalf(68.0f, 0.8f), {236.0f, 6.0f, 704.0f, 396.0f}};
    const Vector3 point{0.05f, -0.04f, 0.4f};
    const Vector2 at = *projection.ToGui(point);
    // The delta is converted for the point's own depth, as the same shift on the picture is a
    // longer way in space farther off.
    const Vector3 moved = point + projection.GuiDeltaToCam({30.0f, -20.0f}, point.Z);
    const Vector2 there = *projection.ToGui(moved);
    EXPECT_NEAR(there.X - at.X, 30.0f, 1e-3f);
    EXPECT_NEAR(there.Y - at.Y, -20.0f, 1e-3f);
    // Too near the camera to be projected: the result is empty, so callers must test it before
    // use.
    EXPECT_FALSE(projection.ToGui({0.0f, 0.0f, 0.02f}));
    EXPECT_FLOAT_EQ(EditorScreen::TanHalf(90.0f, 0.0f), 1.0f);
}

TEST(PoseHistoryTest, KeepsTheLatestFortyEntriesWhole) {
    PoseHistory history;
    HandPoses::Entry entry;
    // Pushes 0 to 40, one more than fits, so 0 is dropped. The first Pop gives 40, the next 38
    // give 39 down to 2, then comes 1, and then nothing.
    for (int step = 0; step < 41; ++step) {
        entry.Hip.ItemPos.X = static_cast<float>(step);
        entry.Aim.Left.Trigger = step % 2 == 0;
        history.Push(entry);
    }
    EXPECT_EQ(history.Size(), PoseHistory::MostSteps);
    const std::optional<HandPoses::Entry> last = history.Pop();
    ASSERT_TRUE(last);
    EXPECT_EQ(*last, entry);
    for (int step = 0; step < 38; ++step) history.Pop();
    EXPECT_FLOAT_EQ(history.Pop()->Hip.ItemPos.X, 1.0f);
    EXPECT_FALSE(history.Pop());
}

}  // namespace
}  // namespace OstrelKethra::Client
