/*
 * Checks how frames are laid out on a contact sheet, from its size to its grid lines, and how a
 * studio view is found by its word. The sheet tests paste plain white frames, so that a single
 * pixel tells a frame from the background or the grid.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runner/checks/Studio.h"
#include "runner/checks/StudioSheet.h"

namespace OstrelKethra::Client {
namespace {

// Alpha is left out of the comparison.
bool Same(Color32 a, Color32 b) {
    return a.R == b.R && a.G == b.G && a.B == b.B;
}

// Cells are 240 by 360, five to a row, so 7 frames need 5 * 240 = 1200 by 2 * 360 = 720. Point
// (500, 500) lies in column 2 of row 1, which is cell 7, one past the last frame.
TEST(StudioSheet, SevenFramesFillARowAndTwoCellsOfTheNext) {
    StudioSheet sheet(7);
    ASSERT_EQ(sheet.Rows(), 2);
    const std::vector<Color32> white(StudioSheet::CellWidth * StudioSheet::CellHeight, Color32{255, 255, 255});
    for (int frame = 0; frame < 7; ++frame) sheet.Paste(frame, white);
    // Drawn after the pasting: the line at x = 240 lies on the first pixels of frame 1, which
    // would paint over it.
    sheet.DrawGrid();
    const Screenshot& image = sheet.Image();
    EXPECT_EQ(image.Width, 1200);
    EXPECT_EQ(image.Height, 720);
    EXPECT_TRUE(Same(image.At(10, 10), Color32{255, 255, 255}));    // Frame 0, top left.
    EXPECT_TRUE(Same(image.At(250, 370), Color32{255, 255, 255}));  // Frame 6: the second of the lower row.
    EXPECT_TRUE(Same(image.At(500, 500), Color32{20, 20, 20}));     // No frame 7.
    EXPECT_TRUE(Same(image.At(240, 100), Color32{255, 235, 4}));    // The grid between the columns,
    EXPECT_TRUE(Same(image.At(1100, 360), Color32{255, 235, 4}));   // and between the rows.
}

TEST(StudioSheet, FewerFramesThanARowMakeASheetOnlyAsWideAsThey) {
    struct Case {
        int Frames, Width, Height;
    };
    // Five and six frames stand either side of a full row: the sixth adds height, not width.
    for (const Case& each : {Case{1, 240, 360}, Case{3, 720, 360}, Case{5, 1200, 360}, Case{6, 1200, 720}}) {
        StudioSheet sheet(each.Frames);
        EXPECT_EQ(sheet.Image().Width, each.Width) << each.Frames;
        EXPECT_EQ(sheet.Image().Height, each.Height) << each.Frames;
    }
    StudioSheet single(1);
    const std::vector<Color32> white(StudioSheet::CellWidth * StudioSheet::CellHeight, Color32{255, 255, 255});
    single.Paste(0, white);
    single.Paste(1, white);  // Beyond the sheet: ignored rather than written past its end.
    single.DrawGrid();
    EXPECT_TRUE(Same(single.Image().At(239, 359), Color32{255, 255, 255}));  // No grid line on a single cell.
}

TEST(StudioView, KnownWordsAndDefaults) {
    StudioView view;
    EXPECT_TRUE(StudioView::Find("mlegside", view));
    EXPECT_TRUE(view.FollowsMotion);
    EXPECT_EQ(view.Yaw, 90.0f);
    EXPECT_EQ(view.Distance, 2.7f);
    EXPECT_EQ(view.Aim, StudioAim::Body);
    EXPECT_TRUE(StudioView::Find("handleft", view));
    EXPECT_EQ(view.Aim, StudioAim::LeftHand);
    StudioView unknown;
    // A word that is not found leaves the view at its defaults.
    EXPECT_FALSE(StudioView::Find("top", unknown));
    EXPECT_EQ(unknown.Distance, 4.3f);
    EXPECT_EQ(unknown.FieldOfView, 28.0f);
}

}  // namespace
}  // namespace OstrelKethra::Client
