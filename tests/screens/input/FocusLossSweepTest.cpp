// A key, a mouse button or a finger held down as the window loses the focus: its release goes to another window and
// never comes here. Once the window has the focus back, nothing of the game may still act as if it were held: the
// player stands still, does not aim, strike or talk, and no on-screen control stays pressed. The table says what
// each case left behind.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Controls.h"
#include "audio/voice/VoiceChat.h"
#include "platform/input/Input.h"
#include "screens/PlayedWorld.h"
#include "settings/KeyBinds.h"
#include "shared/vehicles/VehicleFuel.h"

namespace OstrelKethra::Client {
namespace {

using KeyBinds::Act;

constexpr int HeldFrames = 20;       // Before the focus goes.
constexpr int UnfocusedFrames = 30;  // Another window has it.
constexpr int SettleFrames = 30;     // With the focus back, before the player is watched.
constexpr int WatchedFrames = 30;
constexpr float StillMetres = 0.02f;  // Over the watched frames.
constexpr float SpeedingUp = 0.05f;   // Metres a second gained over the watched frames, by a vehicle left to roll.

// The actions that act for as long as their key is held; the others act once on the press and stay as they were made.
constexpr Act HeldActions[] = {Act::Forward, Act::Back, Act::Left, Act::Right, Act::Sprint, Act::Jump, Act::CrouchHold,
                               Act::Attack,  Act::Aim,  Act::Use,  Act::Talk,  Act::Up,     Act::Down};

// What of the game still acts as if something were held.
std::vector<std::string> StillHeld(PlayedWorld& world) {
    std::vector<std::string> held;
    const Controls& controls = world.Root->Controls;
    if (Input::AnyHeld()) held.push_back("a key");
    if (!Input::Touches().empty()) held.push_back("a finger");
    if (controls.MoveX != 0.0f || controls.MoveZ != 0.0f) held.push_back("moving");
    if (controls.Sprint) held.push_back("sprint");
    if (controls.JumpHeld) held.push_back("jump");
    if (controls.CrouchHeld) held.push_back("crouch");
    if (world.Root->AimHeld) held.push_back("aim");
    if (world.Screens().AttackHeld()) held.push_back("attack");
    if (world.Screens().Voice && world.Screens().Voice->TalkPressed()) held.push_back("talk");
    for (const ControlButton& button : controls.Buttons)
        if (button.Held || button.PadX != 0 || button.PadY != 0) held.push_back(fmt::format("control {}", button.Id));
    return held;
}

// How far the player goes once the focus is back and the game has settled.
float Drift(PlayedWorld& world) {
    world.App.Step(SettleFrames);
    const float x = world.Client().RenderX, z = world.Client().RenderZ;
    world.App.Step(WatchedFrames);
    return std::hypot(world.Client().RenderX - x, world.Client().RenderZ - z);
}

void CloseEverything(PlayedWorld& world) {
    Hud& hud = world.Screens();
    hud.CloseChat();
    hud.ChatPanelOpen = false;
    hud.CloseSocial();
    hud.CloseMap();
    hud.CloseTechTree();
    hud.CloseKeypad();
    hud.CloseSettings();
    world.Root->InventoryOpen = world.Root->Paused = false;
    world.App.Step(5);
}

struct Case {
    std::string What;
    std::vector<std::string> Held;
    float Drift;
};

// Holds, loses the focus and gets it back, then lets go of what no longer arrives.
template <typename Hold, typename LetGo>
Case LoseTheFocusWhile(PlayedWorld& world, std::string what, Hold hold, LetGo letGo) {
    CloseEverything(world);
    hold();
    world.App.Step(HeldFrames);
    Inject::Focus(false);
    world.App.Step(UnfocusedFrames);
    Inject::Focus(true);
    const float drift = Drift(world);
    Case result{std::move(what), StillHeld(world), drift};
    letGo();  // The release that another window took, as a stray one that comes later.
    world.App.Step(5);
    return result;
}

void Report(const std::vector<Case>& cases) {
    std::printf("\n| held as the focus went | still held after | drift |\n|---|---|---|\n");
    float worst = 0.0f;
    for (const Case& held : cases) {
        worst = std::max(worst, held.Drift);
        std::printf("| %s | %s | %.3f m |\n", held.What.c_str(),
                    held.Held.empty() ? "nothing" : fmt::format("{}", fmt::join(held.Held, ", ")).c_str(), held.Drift);
        EXPECT_TRUE(held.Held.empty()) << held.What << ": " << fmt::format("{}", fmt::join(held.Held, ", "));
        EXPECT_LT(held.Drift, StillMetres) << held.What;
    }
    std::printf("%zu cases, worst drift %.3f m\n", cases.size(), worst);
}

TEST(FocusLossSweep, NoKeyOrButtonStaysHeldOnceTheFocusIsBack) {
    PlayedWorld world;
    std::vector<Case> cases;
    for (const Act action : HeldActions) {
        const KeyCode key = KeyBinds::Key(action);
        cases.push_back(LoseTheFocusWhile(
            world, fmt::format("{} ({})", NameOf(action), KeyBinds::Name(key)), [&] { Inject::KeyDown(key); },
            [&] { Inject::KeyUp(key); }));
    }
    const KeyCode forward = KeyBinds::Key(Act::Forward), sprint = KeyBinds::Key(Act::Sprint);
    cases.push_back(LoseTheFocusWhile(
        world, "Forward and Sprint",
        [&] {
            Inject::KeyDown(forward);
            Inject::KeyDown(sprint);
        },
        [&] {
            Inject::KeyUp(forward);
            Inject::KeyUp(sprint);
        }));
    cases.push_back(LoseTheFocusWhile(
        world, "Forward tapped twice and held",
        [&] {
            Inject::KeyStroke(forward);
            world.App.Step(3);
            Inject::KeyDown(forward);
        },
        [&] { Inject::KeyUp(forward); }));
    Report(cases);
}

// A buggy of the admin's menu beside the player, with fuel in its tank; 0 when none came.
int FuelledBuggy(PlayedWorld& world) {
    GameClient& client = world.Client();
    client.SendAdminGive(ItemId::LowGradeFuel, 20);
    client.SendAdminVehicle(VehicleKind::Buggy);
    int buggy = 0;
    world.RunUntil([&] {
        for (const auto& [id, vehicle] : client.Vehicles)
            if (vehicle->Kind == VehicleKind::Buggy) buggy = id;
        return buggy != 0 && client.Inv.CountOf(ItemId::LowGradeFuel) > 0;
    });
    const auto fuel = std::ranges::find(client.Inv.Slots, ItemId::LowGradeFuel, &ItemStack::Item);
    if (!buggy || fuel == client.Inv.Slots.end()) return 0;
    client.SendOpenVehicleStorage(buggy);
    world.RunUntil([&] { return client.OpenContainer.has_value(); }, 2.0f);
    client.SendMoveItem(0, static_cast<int>(fuel - client.Inv.Slots.begin()), Protocol::VehicleContainer(buggy),
                        VehicleFuel::TankSlot(VehicleKind::Buggy));
    world.App.Step(10);
    client.SendCloseContainer();
    world.App.Step(5);
    return buggy;
}

// A driver's keys: once the focus is back the buggy rolls on as it would had they been let go, and gains no speed.
TEST(FocusLossSweep, NoDrivingKeyStaysHeldOnceTheFocusIsBack) {
    PlayedWorld world;
    GameClient& client = world.Client();
    const int buggy = FuelledBuggy(world);
    ASSERT_NE(buggy, 0);
    client.SendEnterVehicle(buggy, 0);
    ASSERT_TRUE(world.RunUntil([&] { return client.MyVehicleId == buggy; }, 2.0f));
    const auto speed = [&] { return world.Client().PredictedVehicle().Speed(); };
    std::printf("\n| held as the focus went | still held after | speed gained |\n|---|---|---|\n");
    for (const Act action : {Act::Forward, Act::Back, Act::Left, Act::Right, Act::Jump}) {
        const KeyCode key = KeyBinds::Key(action);
        CloseEverything(world);
        Inject::KeyDown(key);
        world.App.Step(HeldFrames);
        Inject::Focus(false);
        world.App.Step(UnfocusedFrames);
        Inject::Focus(true);
        world.App.Step(SettleFrames);
        const float before = speed();
        world.App.Step(WatchedFrames);
        const float gained = speed() - before;
        const std::vector<std::string> held = StillHeld(world);
        std::printf("| %s | %s | %.3f m/s |\n", std::string(NameOf(action)).c_str(),
                    held.empty() ? "nothing" : fmt::format("{}", fmt::join(held, ", ")).c_str(), gained);
        EXPECT_TRUE(held.empty()) << NameOf(action) << ": " << fmt::format("{}", fmt::join(held, ", "));
        EXPECT_LT(gained, SpeedingUp) << NameOf(action);
        Inject::KeyUp(key);
        world.App.Step(120);  // To a stop.
    }
}

TEST(FocusLossSweep, NoOnScreenControlStaysPressedOnceTheFocusIsBack) {
    PlayedWorld world(true);
    std::vector<std::string> ids;
    for (const ControlButton& button : world.Root->Controls.Buttons)
        if (button.Shown() && !button.Id.empty()) ids.emplace_back(button.Id);
    std::vector<Case> cases;
    for (const std::string& id : ids) {
        const ControlButton* button = world.Root->Controls.Find(id);
        if (!button || !button->Shown()) continue;
        const Vector2 centre = button->Rect.Center();
        const Vector2 pushed = centre + Vector2{button->Rect.Width * 0.3f, -button->Rect.Height * 0.3f};
        cases.push_back(LoseTheFocusWhile(
            world, id,
            [&] {
                Inject::TouchDown(0, centre);
                world.App.Step(2);
                Inject::TouchMove(0, pushed);
            },
            [] { Inject::TouchUp(0); }));
    }
    cases.push_back(LoseTheFocusWhile(
        world, "a floating stick",
        [&] {
            Inject::TouchDown(1, {300.0f, 360.0f});
            world.App.Step(2);
            Inject::TouchMove(1, {300.0f, 260.0f});
        },
        [] { Inject::TouchUp(1); }));
    Report(cases);
}

}  // namespace
}  // namespace OstrelKethra::Client
