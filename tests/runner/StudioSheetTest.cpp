#include <gtest/gtest.h>

#include <vector>

#include "runner/checks/Studio.h"
#include "runner/checks/StudioSheet.h"

namespace OstrelKethra::Client {
namespace {

bool Same(Color32 a, Color32 b) {
    return a.R == b.R && a.G == b.G && a.B == b.B;
}

TEST(StudioSheet, SevenFramesFillARowAndTwoCellsOfTheNext) {
    StudioSheet sheet(7);
    ASSERT_EQ(sheet.Rows(), 2);
    const std::vector<Color32> white(StudioSheet::CellWidth * StudioSheet::CellHeight, Color32{255, 255, 255});
    for (int frame = 0; frame < 7; ++frame) sheet.Paste(frame, white);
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

TEST(StudioView, KnownWordsAndDefaults) {
    StudioView view;
    EXPECT_TRUE(StudioView::Find("mlegside", view));
    EXPECT_TRUE(view.FollowsMotion);
    EXPECT_EQ(view.Yaw, 90.0f);
    EXPECT_EQ(view.Distance, 2.7f);
    StudioView unknown;
    EXPECT_FALSE(StudioView::Find("top", unknown));
    EXPECT_EQ(unknown.Distance, 4.3f);
    EXPECT_EQ(unknown.FieldOfView, 28.0f);
}

}  // namespace
}  // namespace OstrelKethra::Client
