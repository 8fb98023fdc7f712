/*
 * Lays out a settings page at a width on each side of the two-column limit and checks where the
 * second column lands.
 */
#include <gtest/gtest.h>

#include "screens/settings/SettingsColumn.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Client {
namespace {

TEST(SettingsColumn, APageTooNarrowForTwoColumnsStacksTheSecondUnderTheFirst) {
    GuiFixture gui(LaunchOptions::ForTests(1280, 720));
    Ui ui;
    for (const float width : {1000.0f, 600.0f}) {
        const SettingsColumn page(ui, {20.0f, 100.0f, width, 800.0f});
        SettingsColumn left = page.FirstHalf();
        // Moves the first column's Y down, so that the second one's start shows whether it stands
        // beside or beneath.
        left.Skip(200.0f);
        const SettingsColumn right = page.SecondHalf(left);
        if (width > 900.0f) {
            // Side by side, the second column starts at the page's top despite the skip.
            EXPECT_EQ(right.Y, page.Y);
            EXPECT_GE(right.X, left.X + left.Width);
            EXPECT_LE(right.X + right.Width, page.X + page.Width);
        } else {
            EXPECT_EQ(left.Width, page.Width);
            EXPECT_EQ(std::pair(right.X, right.Width), std::pair(page.X, page.Width));
            EXPECT_GT(right.Y, left.Y) << "under what the first column drew";
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
