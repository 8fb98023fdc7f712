#include <gtest/gtest.h>

#include "platform/gui/GuiAudit.h"
#include "screens/settings/KeysTab.h"
#include "screens/widgets/Ui.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Client {
namespace {

// The keys page's body in a window of the given size, about where the settings screen puts it.
Platform::GuiAuditReport AuditKeysPage(int width, int height) {
    GuiFixture gui(LaunchOptions::ForTests(width, height));
    Ui ui;
    KeysTab keys;
    const float u = ui.U;
    const Rect body{30.0f * u, 200.0f * u, static_cast<float>(width) - 72.0f * u,
                    static_cast<float>(height) - 230.0f * u};
    gui.Show([&] { keys.Draw(ui, body); });
    gui.App.Step();
    Platform::GuiAudit::Start();
    gui.App.Step();
    return Platform::GuiAudit::Stop();
}

TEST(KeysTab, EveryNameAndTheHelpStayInTheirBoxesUprightAndWide) {
    for (const auto& [width, height] : {std::pair(720, 1280), std::pair(800, 600), std::pair(1920, 1080)}) {
        const Platform::GuiAuditReport report = AuditKeysPage(width, height);
        EXPECT_LE(report.TooTall.Pixels, 1.0f) << width << "x" << height << ": " << report.TooTall.What;
        EXPECT_LE(report.TooWide.Pixels, 1.0f) << width << "x" << height << ": " << report.TooWide.What;
        EXPECT_EQ(report.WordCut.Words, 0) << width << "x" << height << ": " << report.WordCut.What;
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
