// A window made tiny, thin or huge and then given its size back: every on-screen control comes back where it was, and
// the player's placements are as they were, however far the sizes between clamped them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/system/Window.h"
#include "screens/PlayedWorld.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

struct Size {
    int Width, Height;
};

constexpr Size Home{1280, 720};
constexpr Size Between[] = {{1, 1}, {2, 3}, {1, 720}, {1280, 1}, {320, 180}, {720, 1280}, {3840, 2160}, {7, 4000}};
constexpr float SamePixels = 0.01f;

std::vector<std::string> Placed(PlayedWorld& world) {
    std::vector<std::string> placed;
    for (const ControlButton& button : world.Root->Controls.Buttons) {
        if (!button.Shown()) continue;
        const Rect& at = button.Rect;
        placed.push_back(fmt::format("{} {:.2f} {:.2f} {:.2f} {:.2f}", button.Id, at.X, at.Y, at.Width, at.Height));
    }
    return placed;
}

TEST(ResizeRoundTrip, EveryControlComesBackWhereItWasAndNoPlacementChanges) {
    PlayedWorld world(true);
    Settings::Hud.Edit("jump") = {.X = 300.0f, .Y = -200.0f, .Scale = 1.4f};
    Settings::Hud.Edit("attack") = {.X = -1900.0f, .Y = 1900.0f};
    world.App.Step(5);
    const std::vector<std::string> before = Placed(world);
    const std::string prefsBefore = Settings::Hud.Serialize();
    ASSERT_FALSE(before.empty());

    for (const Size size : Between) {
        SCOPED_TRACE(fmt::format("{}x{}", size.Width, size.Height));
        Platform::Window::OpenHeadless(size.Width, size.Height);
        world.App.Step(5);
        EXPECT_NE(Placed(world), before);  // The controls were laid out afresh for this size.
        Platform::Window::OpenHeadless(Home.Width, Home.Height);
        world.App.Step(5);
        EXPECT_EQ(Placed(world), before);
        EXPECT_EQ(Settings::Hud.Serialize(), prefsBefore);
        EXPECT_TRUE(world.Root->InGame());
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
