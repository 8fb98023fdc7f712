// Where the hammer panel goes on touch screens of several shapes, with a real piece in the sights.
#include <gtest/gtest.h>

#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"
#include "screens/controls/OnScreenControls.h"
#include "shared/defenders/TurretRules.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client {
namespace {

class HammerPanel : public testing::Test {
protected:
    DevServer::Player& Me() { return *World.Server.State().Players.Find(World.Client().MyId); }

    // A foundation a few metres from the spawn, with the player `distance` south of it looking at its middle.
    void AimAtAFoundation(float distance = 2.5f) {
        const auto& land = World.Server.State().Land;
        const Vec3 spot = land.OnTerrain(land.Spawn.X + 6.0f, land.Spawn.Z);
        for (const auto& [item, count] : StructureDefs::Cost(StructureKind::Foundation)) Me().Pack.Add(item, count);
        World.Client().SendBuild(StructureKind::Foundation, spot, 0);
        ASSERT_TRUE(World.RunUntil([&] { return !World.Client().Structures->All.empty(); }, 2.0f));
        Me().PlaceAt(land.FreeSpotNear(land.OnTerrain(spot.X, spot.Z - distance) + Vec3::Up));
        World.App.Step(60);
        const TurretRules::Angles aim = TurretRules::AimAt(World.Client().RenderEye(), spot);
        World.Root->Controls.Yaw = aim.Yaw;
        World.Root->Controls.Pitch = aim.Pitch;
        World.Root->SetBuildKind(StructureKind::Wall);
        World.App.Step(20);
    }

    PlayedWorld World{true};
};

// On a short phone and on a 4:3 screen there is no room right of the crosshair; the panel must still leave every
// other control uncovered, so that jump and the build button stay where the thumb expects them.
TEST_F(HammerPanel, CoversNoOtherControlOnPhoneShapes) {
    AimAtAFoundation();
    struct Size {
        int Width, Height;
    };
    for (const Size size : {Size{1280, 592}, Size{1024, 768}, Size{1600, 720}, Size{2400, 1080}}) {
        Screen::Resize(size.Width, size.Height);
        World.App.Step(3);
        const std::string where = std::to_string(size.Width) + "x" + std::to_string(size.Height);
        const HammerPanelLayout& panel = World.Screens().Buttons->HammerPanel;
        ASSERT_GT(panel.Panel.Width, 0.0f) << where;
        const HudButtons& set = *World.Screens().Buttons->Set;
        const auto inPanel = [&](const ControlButton& button) {
            return &button == set.Rotate || &button == set.Demolish ||
                   std::ranges::find(set.Upgrade, &button) != set.Upgrade.end();
        };
        for (const ControlButton& button : World.Root->Controls.Buttons) {
            if (!button.Shown() || inPanel(button) || button.Kind != ControlKind::Press) continue;
            EXPECT_FALSE(World.Root->Controls.PlacedRect(button).Overlaps(panel.Panel))
                << where << ": " << button.Label << " under the hammer panel";
        }
    }
}

// Beyond the hammer's reach a piece in plain sight is too far, not missing; with nothing in the sights the player is
// told to aim at a piece.
TEST_F(HammerPanel, SaysHowTheHammerMissesAPiece) {
    AimAtAFoundation(5.0f);
    ASSERT_EQ(World.Root->HammerTarget, nullptr);
    World.Root->HammerRotate();
    EXPECT_EQ(World.Root->CurrentToast(), "Слишком далеко");

    World.Root->Controls.Pitch = -60.0f;
    World.App.Step(5);
    World.Root->HammerRotate();
    EXPECT_EQ(World.Root->CurrentToast(), "Наведитесь на постройку");
}

}  // namespace
}  // namespace OstrelKethra::Client
