#include <gtest/gtest.h>

#include "platform/gui/GuiAudit.h"
#include "screens/settings/KeysTab.h"
#include "screens/widgets/Ui.h"
#include "settings/KeyBinds.h"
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

// A key's button is clicked, then the page is given one thing the player may do: the wheel leaves the page waiting for
// a key, Escape gives up, and a key or any of the mouse's buttons is taken.
TEST(KeysTab, TheWaitForAKeyEndsWithAKeyOrAButtonAndNeverWithTheWheel) {
    GuiFixture gui(LaunchOptions::ForTests(1920, 1080));
    Ui ui;
    KeysTab keys;
    const float u = ui.U;
    const Rect body{30.0f * u, 200.0f * u, 1920.0f - 72.0f * u, 1080.0f - 230.0f * u};
    gui.Show([&] {
        if (keys.Capturing()) keys.Capture();
        keys.Draw(ui, body);
    });
    gui.App.Step();
    // The first action's key, at the right of the first row.
    const Rect column = ColumnOf(body, 0, 2, 24.0f * u);
    const Vector2 button{column.X + 0.81f * column.Width, body.Y + 15.0f * u};
    const auto waitForKey = [&] {
        gui.Click(button);
        return keys.Capturing();
    };

    ASSERT_TRUE(waitForKey());
    for (const float notches : {1.0f, -1.0f}) {
        Inject::Wheel(notches);
        gui.App.Step(2);
        EXPECT_TRUE(keys.Capturing()) << notches;
    }
    Inject::KeyStroke(KeyCode::Escape);
    gui.App.Step(2);
    EXPECT_FALSE(keys.Capturing());
    EXPECT_EQ(keys.Note(), "");
    EXPECT_EQ(KeyBinds::Key(KeyBinds::Act::Forward), KeyCode::W);

    for (int button = 0; button < MouseButtonCount; ++button) {
        KeyBinds::ResetAll();
        ASSERT_TRUE(waitForKey());
        Inject::KeyDown(KeyCode::Mouse0 + button);
        gui.App.Step();
        Inject::KeyUp(KeyCode::Mouse0 + button);
        gui.App.Step();
        EXPECT_FALSE(keys.Capturing()) << button;
        EXPECT_EQ(KeyBinds::Key(KeyBinds::Act::Forward), KeyCode::Mouse0 + button);
    }
    KeyBinds::ResetAll();
    ASSERT_TRUE(waitForKey());
    Inject::KeyStroke(KeyCode::K);
    gui.App.Step(2);
    EXPECT_EQ(KeyBinds::Key(KeyBinds::Act::Forward), KeyCode::K);
    KeyBinds::ResetAll();
}

}  // namespace
}  // namespace OstrelKethra::Client
