#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/GuiAudit.h"
#include "platform/system/Screen.h"
#include "screens/Hud.h"
#include "screens/PlayedWorld.h"
#include "screens/social/SocialScreen.h"

namespace OstrelKethra::Client {
namespace {

// Names as long as the menu lets a player type, of the widest letters.
const std::string Names[] = {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "ШШШШШШШШШШШШШШШШ", "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", "ММММММММММММММММ"};

struct View {
    std::string_view Name;
    std::function<void(Hud&)> Open, Close;
};

void OpenSocial(Hud& screens, int tab) {
    screens.SocialOpen = true;
    screens.Social->ShowTab(tab);
}

// A team of four, each named as long as a name may be, in a clan named so too, beside one player who is in neither: no
// line of the team's or the clan's rows, of the invitations or of the map's names runs on past its box. Before, the
// teammates' names ran under the buttons of their rows, the clan's name over the invitations, and on the minimap past
// its rim over each other.
TEST(LongNames, NoNameRunsOnPastItsBoxOnTheTeamTabOrTheMap) {
    PlayedWorld world;
    world.Root->PlayerName = Names[0];
    world.Root->Connect();
    ASSERT_TRUE(world.RunUntil([&] { return world.Root->InGame(); }, 30.0f));
    GameClient& me = world.Client();
    me.SendGroupOp(GroupOp::TeamCreate);
    world.App.Step(20);
    for (int i = 1; i < 4; ++i) {
        GameClient& mate = world.Friend(3.0f + static_cast<float>(i), Names[i]);
        me.SendGroupOp(GroupOp::TeamInvite, mate.MyId);
        ASSERT_TRUE(world.RunUntil([&] { return !mate.Invites.empty(); }));
        mate.SendGroupOp(GroupOp::TeamAccept, mate.Invites.front().Group);
        ASSERT_TRUE(world.RunUntil([&] { return me.Team && std::ssize(me.Team->Members) == i + 1; }));
        if (i == 1) mate.SendMapMark(mate.RenderX, mate.RenderZ + 20.0f);
    }
    world.Friend(-4.0f, "ФФФФФФФФФФФФФФФФ");  // Listed among the players nearby, whom the clan may invite.
    me.SendCreateClan("ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", "ЖЖЖЖЖ");
    ASSERT_TRUE(world.RunUntil([&] { return me.Clan.has_value(); }));
    world.App.Step(60);

    Hud& screens = world.Screens();
    const View shown[] = {
        {"team tab", [](Hud& hud) { OpenSocial(hud, 0); }, [](Hud& hud) { hud.CloseSocial(); }},
        {"clan tab", [](Hud& hud) { OpenSocial(hud, 1); }, [](Hud& hud) { hud.CloseSocial(); }},
        {"map", [](Hud& hud) { hud.OpenMap(); }, [](Hud& hud) { hud.CloseMap(); }},
        {"minimap", [](Hud&) {}, [](Hud&) {}},
    };
    std::vector<std::string> faults;
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}, {2560, 1080}}) {
        Platform::Screen::Resize(width, height);
        world.App.Step(5);
        for (const View& screen : shown) {
            screen.Open(screens);
            world.App.Step(3);
            Platform::GuiAudit::Start();
            world.App.Step(1);
            const Platform::GuiAuditReport report = Platform::GuiAudit::Stop();
            screen.Close(screens);
            if (report.TooWide.Pixels > 1.0f) {
                faults.push_back(fmt::format("{} at {}x{}: {:.0f} px, {}", screen.Name, width, height,
                                             report.TooWide.Pixels, report.TooWide.What));
            }
        }
    }
    Platform::Screen::Resize(1280, 720);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace OstrelKethra::Client
