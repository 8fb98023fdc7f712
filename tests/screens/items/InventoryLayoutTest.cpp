/*
 * Lays out the inventory's three panels in wide and tall windows and checks that they stack only
 * in the tall ones, stay inside the margins, never overlap and keep usable sizes.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/system/Screen.h"
#include "screens/items/InventoryLayout.h"
#include "screens/widgets/Ui.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Client {
namespace {

using namespace InventoryLayout;

struct Case {
    int Width, Height;
    bool Stacked;
};

TEST(InventoryLayout, ThePanelsStackInANarrowWindowAndNeverOverlapOrLeaveIt) {
    GuiFixture gui;
    for (const Case& window : {Case{1280, 720, false}, Case{800, 600, false}, Case{2560, 1080, false},
                               Case{720, 1280, true}, Case{1080, 1920, true}}) {
        Screen::Resize(window.Width, window.Height);
        Ui ui;
        const Panels panels = PanelsFor(ui);
        // Gathered in an array so that the same bounds and overlap checks run over all three.
        const std::array all{panels.Character, panels.Backpack, panels.Third};
        const std::string where = std::to_string(window.Width) + "x" + std::to_string(window.Height);
        EXPECT_EQ(panels.Stacked, window.Stacked) << where;
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_GE(all[i].X, ui.Left) << where;
            EXPECT_LE(all[i].XMax(), ui.Width - ui.Right) << where;
            EXPECT_LE(all[i].YMax(), ui.Height - ui.Bottom) << where;
            // Starting at i + 1 compares each pair once: 0 with 1, 0 with 2, and 1 with 2.
            for (size_t j = i + 1; j < all.size(); ++j) EXPECT_FALSE(all[i].Overlaps(all[j])) << where;
        }
        EXPECT_GE(panels.Third.Width, 300.0f * ui.U) << where << ": room for a container's window";
        EXPECT_GE(panels.Slot.Side, 50.0f * ui.U) << where;
        if (window.Stacked) {
            // Strictly greater, so a third panel that merely touches the backpack's lower edge
            // fails.
            EXPECT_GT(panels.Third.Y, panels.Backpack.YMax()) << where;
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
