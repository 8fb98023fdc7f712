#include <gtest/gtest.h>

#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"

namespace OstrelKethra::Client {
namespace {

// The failure that names the longest address the menu's field takes, of the widest letters, stays in its box under
// the buttons. Before, it ran on over four lines, over the buttons above it and off the panel below.
TEST(MenuMessage, AFailureNamingTheLongestAddressStaysInItsBox) {
    PlayedWorld world;
    world.Root->Disconnect();
    std::string address;
    for (int letter = 0; letter < 80; ++letter) address += "Ш";
    world.Root->MenuMessage = "Не удалось найти сервер: " + address;
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}, {720, 1280}, {2560, 1080}}) {
        const Platform::GuiAuditReport report = world.AuditAt(width, height);
        EXPECT_LE(report.WrappedTooTall.Pixels, 1.0f) << width << "x" << height << ": " << report.WrappedTooTall.What;
        EXPECT_LE(report.TooWide.Pixels, 1.0f) << width << "x" << height << ": " << report.TooWide.What;
        EXPECT_EQ(report.WordCut.Words, 0) << width << "x" << height << ": " << report.WordCut.What;
    }
    Platform::Screen::Resize(1280, 720);
}

}  // namespace
}  // namespace OstrelKethra::Client
