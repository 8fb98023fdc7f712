#include <gtest/gtest.h>

#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"

namespace OstrelKethra::Client {
namespace {

// Killed by a player named with as many of the widest letters as a name may have, the title stays on one line over
// the panel and within the window. Before, it ran on 176-353 px past its box, and in a window of 720 × 1280 100 px off
// the window.
TEST(DeathTitle, AKillersLongNameStaysWithinTheTitlesBox) {
    PlayedWorld world;
    world.Client().DeathMessage = "Вас убил ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ";
    world.Screens().PreviewDeath = true;
    for (const auto& [width, height] : {std::pair{640, 360}, {800, 600}, {1280, 720}, {720, 1280}}) {
        const Platform::GuiAuditReport report = world.AuditAt(width, height);
        EXPECT_LE(report.OffWindow.Pixels, 1.0f) << width << "x" << height << ": " << report.OffWindow.What;
        EXPECT_LE(report.TooWide.Pixels, 1.0f) << width << "x" << height << ": " << report.TooWide.What;
    }
    Platform::Screen::Resize(1280, 720);
}

}  // namespace
}  // namespace OstrelKethra::Client
