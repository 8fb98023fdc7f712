// The name and cost of the piece about to be built, at the top of a touch screen: on a tablet, as square as 4:3, the
// stats box and the buttons of the top right corner leave less room than the longest names take at their full size.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/system/Window.h"
#include "screens/PlayedWorld.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr int HomeWidth = 1280, HomeHeight = 720;  // The played world's own window.

TEST(BuildPill, OnATouchScreenThePieceNameStaysClearOfTheStatsAndTheTopButtons) {
    PlayedWorld world(true);
    struct Size {
        int Width, Height;
    };
    for (const StructureKind kind : {StructureKind::TriFoundation, StructureKind::DoubleMetalDoor}) {
        world.Root->SetBuildKind(kind);
        for (const Size size : {Size{1024, 768}, Size{2400, 1080}, Size{1280, 720}, Size{1600, 720}}) {
            Platform::Window::OpenHeadless(size.Width, size.Height);
            world.App.Step(5);
            const Hud& hud = world.Screens();
            const Rect pill = hud.BuildPill;
            const std::string where = fmt::format("{} at {}x{}", NameOf(kind), size.Width, size.Height);
            ASSERT_GT(pill.Width, 0.0f) << where;
            EXPECT_FALSE(pill.Overlaps(hud.StatusRect(hud.Frame))) << where;
            for (const ControlButton& button : world.Root->Controls.Buttons) {
                if (!button.Shown() || button.Kind != ControlKind::Press) continue;
                EXPECT_FALSE(pill.Overlaps(world.Root->Controls.PlacedRect(button)))
                    << where << ": " << (button.Id.empty() ? std::string_view(button.Label) : button.Id);
            }
        }
    }
    world.Root->SetBuildKind(StructureKind::None);
    Platform::Window::OpenHeadless(HomeWidth, HomeHeight);
}

}  // namespace
}  // namespace OstrelKethra::Client
