#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"
#include "shared/defenders/TurretRules.h"

namespace OstrelKethra::Client {
namespace {

// Three players named with as many of the widest letters as a name may have, a stranger close by, a teammate far
// enough off that the tag says how far, and one out of sight whose marker says where: each name stays on its one line
// in its box.
TEST(NameTagFit, ALongNameStaysOnOneLineInItsTag) {
    PlayedWorld world;
    GameClient& me = world.Client();
    world.Friend(8.0f, "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
    GameClient& near = world.Friend(60.0f, "ШШШШШШШШШШШШШШШШ");
    GameClient& far = world.Friend(250.0f, "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ");  // Beyond sight: a marker says where.
    ASSERT_TRUE(world.TakeIntoTeam(near));
    ASSERT_TRUE(world.TakeIntoTeam(far));
    ASSERT_TRUE(world.RunUntil([&] { return me.Mates.contains(far.MyId); }));
    const TurretRules::Angles aim = TurretRules::AimAt(me.RenderEye(), me.RenderEye() + Vec3{1.0f, 0.0f, 0.0f});
    world.Root->Controls.Yaw = aim.Yaw;
    world.Root->Controls.Pitch = aim.Pitch;
    world.App.Step(30);

    std::vector<std::string> faults;
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}, {2560, 1080}}) {
        const Platform::GuiAuditReport report = world.AuditAt(width, height);
        if (report.WordCut.Words > 0)
            faults.push_back(fmt::format("{}x{}: broken {}", width, height, report.WordCut.What));
        if (report.WrappedTooTall.Pixels > 1.0f) {
            faults.push_back(fmt::format("{}x{}: {:.0f} px below, {}", width, height, report.WrappedTooTall.Pixels,
                                         report.WrappedTooTall.What));
        }
        if (report.TooWide.Pixels > 1.0f) {
            faults.push_back(
                fmt::format("{}x{}: {:.0f} px past, {}", width, height, report.TooWide.Pixels, report.TooWide.What));
        }
    }
    Platform::Screen::Resize(1280, 720);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace OstrelKethra::Client
