#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"
#include "shared/defenders/TurretRules.h"

namespace OstrelKethra::Client {
namespace {

// Teammates named as long as a name may be, one inside the minimap's disc near its rim on the side of the window's
// edge and one beyond it, kept on the rim: their names are drawn within the minimap's square, not off the window.
TEST(MiniMapLabels, ATeammatesNameByTheRimStaysWithinTheMinimap) {
    PlayedWorld world;
    GameClient& me = world.Client();
    GameClient& near = world.Friend(70.0f, "ШШШШШШШШШШШШШШШШ");
    GameClient& far = world.Friend(150.0f, "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ");
    ASSERT_TRUE(world.TakeIntoTeam(near));
    ASSERT_TRUE(world.TakeIntoTeam(far));
    // Facing them, so that their tags stand on the screen too.
    const TurretRules::Angles aim = TurretRules::AimAt(me.RenderEye(), me.RenderEye() + Vec3{1.0f, 0.0f, 0.0f});
    world.Root->Controls.Yaw = aim.Yaw;
    world.Root->Controls.Pitch = aim.Pitch;
    world.App.Step(30);

    std::vector<std::string> faults;
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}, {2560, 1080}}) {
        const Platform::GuiAuditReport report = world.AuditAt(width, height);
        if (report.OffWindow.Pixels > 1.0f) {
            faults.push_back(fmt::format("{}x{}: {:.0f} px off the window, {}", width, height, report.OffWindow.Pixels,
                                         report.OffWindow.What));
        }
    }
    Platform::Screen::Resize(1280, 720);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace OstrelKethra::Client
