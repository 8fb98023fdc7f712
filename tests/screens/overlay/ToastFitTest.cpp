#include <gtest/gtest.h>

#include "platform/gui/GuiAudit.h"
#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"

namespace OstrelKethra::Client {
namespace {

// A message as long as a server may word one, repeated so that its count is shown too: in a small window its card is
// as wide as the window lets it be, and the text stays on the card. Before, it ran on 119-127 px past its box and
// 98-100 px off the window at 800 × 600 and 1024 × 768.
TEST(ToastFit, ALongMessageStaysOnItsCardInASmallWindow) {
    PlayedWorld world;
    for (const auto& [width, height] : {std::pair{800, 600}, {1024, 768}, {640, 360}}) {
        Platform::Screen::Resize(width, height);
        world.App.Step(5);
        for (int push = 0; push < 3; ++push) {
            world.Root->ShowToast(
                "Недостаточно ресурсов: нужно ещё металлолом 150, ствольная коробка винтовки 1, пружина 2 и дерево 50");
        }
        world.App.Step(20);
        Platform::GuiAudit::Start();
        world.App.Step(1);
        const Platform::GuiAuditReport report = Platform::GuiAudit::Stop();
        EXPECT_LE(report.OffWindow.Pixels, 1.0f) << width << "x" << height << ": " << report.OffWindow.What;
        EXPECT_LE(report.TooWide.Pixels, 1.0f) << width << "x" << height << ": " << report.TooWide.What;
        world.App.Step(300);  // Until the card is gone.
    }
    Platform::Screen::Resize(1280, 720);
}

}  // namespace
}  // namespace OstrelKethra::Client
