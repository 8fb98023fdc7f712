#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"
#include "screens/controls/OnScreenControls.h"
#include "screens/items/ItemPick.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

// A slot picked before the bag was closed must not be moved by the first click after it opens again.
// The minimap shows once the island's map is painted, which the workers do in the frames after the world is first
// drawn: on a busy machine that takes many of them.
void StepUntilTheMiniMapShows(PlayedWorld& world) {
    constexpr auto NeverEnds = std::chrono::minutes(2);
    const auto giveUp = std::chrono::steady_clock::now() + NeverEnds;
    world.App.Step(1);
    while (world.Screens().MiniMapBox.Width <= 0.0f && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.App.Step(1);
    }
}

TEST(HudButtons, TheBagButtonOpensTheInventoryWithNoSlotPicked) {
    PlayedWorld world;
    world.Screens().Items->PickSlot(0, 3);
    world.Screens().Buttons->Set->Bag->OnPress();
    EXPECT_TRUE(world.Root->InventoryOpen);
    EXPECT_EQ(world.Screens().Items->SelectedSlot, -1);
}

// The tap that opens a screen belongs to the button under the finger, not to what the new screen has there.
TEST(HudButtons, ATapOnAButtonThatOpensAScreenPressesNothingInIt) {
    PlayedWorld world(true);
    Hud& hud = world.Screens();
    const CraftCategory before = hud.Items->Bench.Category;
    world.Tap(hud.Buttons->Set->Bag->Rect.Center());
    ASSERT_TRUE(world.Root->InventoryOpen);
    EXPECT_EQ(hud.Items->Bench.Category, before);
}

TEST(HudButtons, TheHotbarIsCentredAndStaysLeftOfTheVitalsPanelOnNarrowScreens) {
    PlayedWorld world;
    struct Size {
        int Width, Height;
    };
    for (const Size size : {Size{1024, 768}, Size{1280, 1024}, Size{1280, 720}, Size{1920, 1080}}) {
        Screen::Resize(size.Width, size.Height);
        world.App.Step(2);
        Hud& hud = world.Screens();
        const Rect vitals = hud.StatusRect(hud.Frame);
        const auto& hotbar = hud.Buttons->Set->Hotbar;
        const float left = hotbar.front()->Rect.X, right = hotbar.back()->Rect.XMax();
        const std::string where = std::to_string(size.Width) + "x" + std::to_string(size.Height);
        EXPECT_LT(right, vitals.X) << where;
        EXPECT_GE(left, 0.0f) << where;
        if (size.Width * 9 >= size.Height * 16) {
            EXPECT_NEAR(left + right, static_cast<float>(size.Width), 1.0f) << where;
        }
    }
}

TEST(HudButtons, TheBuildTabsStayLeftOfTheMinimapOnANarrowScreen) {
    PlayedWorld world;
    Screen::Resize(1024, 768);
    world.Root->SetBuildKind(StructureKind::Foundation);
    StepUntilTheMiniMapShows(world);
    world.App.Step(3);
    Hud& hud = world.Screens();
    ASSERT_GT(hud.MiniMapBox.Width, 0.0f);
    EXPECT_LT(hud.Buttons->Set->BuildTabs.back()->Rect.XMax(), hud.MiniMapBox.X);
    EXPECT_GE(hud.Buttons->Set->BuildTabs.front()->Rect.X, 0.0f);
}

// On a phone the picker hangs under the stats at the left; on a 4:3 screen its rows would reach under the minimap.
TEST(HudButtons, OnAPhoneThePickerStaysLeftOfTheMinimap) {
    PlayedWorld world(true);
    Settings::Hud.MiniMap = static_cast<int>(MiniMapMode::NorthUp);
    world.Root->SetBuildKind(StructureKind::Wall);
    StepUntilTheMiniMapShows(world);
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 592}, std::pair{2400, 1080}}) {
        Screen::Resize(width, height);
        world.App.Step(3);
        Hud& hud = world.Screens();
        const std::string where = std::to_string(width) + "x" + std::to_string(height);
        ASSERT_GT(hud.MiniMapBox.Width, 0.0f) << where;
        const auto& set = *hud.Buttons->Set;
        float right = 0.0f;
        for (const auto* control : set.BuildTabs) right = Max(right, control->Rect.XMax());
        for (const auto* control : set.BuildBar) right = Max(right, control->Rect.XMax());
        EXPECT_LT(right, hud.MiniMapBox.X) << where;
        for (const auto* tile : set.BuildBar) {
            if (tile->Shown()) {
                EXPECT_GE(tile->Rect.Width, 0.7f * 70.0f * hud.Frame.U) << where;
            }
        }
    }
    Settings::Hud.MiniMap = -1;
}

// The hotbar squeezes between the thumbs' controls; on a 4:3 phone its last slot ran under the crouch button.
TEST(HudButtons, OnAPhoneNoHotbarSlotLiesUnderAButton) {
    PlayedWorld world(true);
    for (const bool building : {false, true}) {
        world.Root->SetBuildKind(building ? StructureKind::Wall : StructureKind::None);
        for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 592}, std::pair{1600, 720}}) {
            Screen::Resize(width, height);
            world.App.Step(3);
            const auto& set = *world.Screens().Buttons->Set;
            const std::string where = std::to_string(width) + "x" + std::to_string(height);
            for (const ControlButton& button : world.Root->Controls.Buttons) {
                const bool slot = std::ranges::find(set.Hotbar, &button) != set.Hotbar.end();
                if (slot || !button.Shown() || button.Kind != ControlKind::Press) continue;
                for (const ControlButton* hotbar : set.Hotbar) {
                    EXPECT_FALSE(world.Root->Controls.PlacedRect(button).Overlaps(hotbar->Rect))
                        << where << ": " << button.Label;
                }
            }
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
