/*
 * Lays out the grave screen at four window sizes and checks that its two panels stack only in the
 * tall one, keep the expected slot size, stay apart and remain within the margins.
 */
#include <gtest/gtest.h>

#include "platform/system/Screen.h"
#include "screens/items/GraveLayout.h"
#include "screens/widgets/Ui.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Client {
namespace {

struct Case {
    int Width, Height;
    bool Stacked;
    float Side;  // Of a slot, in units.
};

TEST(GraveLayout, AWindowTallerThanWideStacksThePanelsWithLargerSlotsInsteadOfLeavingItsHeightEmpty) {
    GuiFixture gui;
    for (const Case& window : {Case{1920, 1080, false, 70.0f}, Case{800, 600, false, 64.0f},
                               Case{1280, 720, false, 70.0f}, Case{720, 1280, true, 57.0f}}) {
        // The resize comes before the Ui is built, so that its measures belong to this window.
        Screen::Resize(window.Width, window.Height);
        Ui ui;
        const GraveLayout::Panels panels = GraveLayout::PanelsFor(ui);
        const std::string where = std::to_string(window.Width) + "x" + std::to_string(window.Height);
        EXPECT_EQ(panels.Stacked, window.Stacked) << where;
        // Dividing by U turns pixels into units, so one expected number serves windows of
        // different scale, within one unit.
        EXPECT_NEAR(panels.Side / ui.U, window.Side, 1.0f) << where;
        EXPECT_FALSE(panels.Own.Overlaps(panels.Grave)) << where;
        for (const Rect& panel : {panels.Own, panels.Grave}) {
            EXPECT_GE(panel.X, ui.Left) << where;
            EXPECT_LE(panel.XMax(), ui.Width - ui.Right) << where;
            EXPECT_LE(panel.YMax(), ui.Height - ui.Bottom) << where;
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
