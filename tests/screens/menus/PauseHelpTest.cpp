#include <gtest/gtest.h>

#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"

namespace OstrelKethra::Client {
namespace {

// The keys' help under the pause screen's buttons stays in its box from the smallest window up. Before, at 320x180,
// where no font goes below 8 px, its three lines wrapped to nine and ran up over the bottom row of buttons.
TEST(PauseHelp, TheKeysHelpStaysInItsBoxInEveryWindow) {
    PlayedWorld world;
    world.Root->Paused = true;
    for (const auto& [width, height] : {std::pair{320, 180}, {480, 270}, {640, 360}, {1280, 720}, {720, 1280}}) {
        const Platform::GuiAuditReport report = world.AuditAt(width, height);
        EXPECT_LE(report.WrappedTooTall.Pixels, 1.0f) << width << "x" << height << ": " << report.WrappedTooTall.What;
        EXPECT_LE(report.TooWide.Pixels, 1.0f) << width << "x" << height << ": " << report.TooWide.What;
    }
    Platform::Screen::Resize(1280, 720);
}

}  // namespace
}  // namespace OstrelKethra::Client
