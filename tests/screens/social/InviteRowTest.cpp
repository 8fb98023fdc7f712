#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/system/Screen.h"
#include "screens/Hud.h"
#include "screens/PlayedWorld.h"
#include "screens/social/SocialScreen.h"

namespace OstrelKethra::Client {
namespace {

// Invited into a team and a clan by a player named with as many of the widest letters as a name may have, to a clan
// named so too: each invitation's line stays in its room beside "Принять" and "Отклонить", its seconds left whole.
// Before, the clan's invitation ran on 463-786 px past its room, under both buttons, and on an upright phone's narrow
// row even the team's, with both names cut to their ellipsis, ran 21 px under "Принять" until it was drawn smaller.
TEST(InviteRow, ALongNamedInvitationStaysClearOfItsButtons) {
    PlayedWorld world;
    GameClient& me = world.Client();
    GameClient& host = world.Friend(4.0f, "ШШШШШШШШШШШШШШШШ");
    host.SendGroupOp(GroupOp::TeamCreate);
    host.SendCreateClan("ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", "ЖЖЖЖЖ");
    ASSERT_TRUE(world.RunUntil([&] { return host.Team.has_value() && host.Clan.has_value(); }));
    host.SendGroupOp(GroupOp::TeamInvite, me.MyId);
    host.SendGroupOp(GroupOp::ClanInvite, me.MyId);
    ASSERT_TRUE(world.RunUntil([&] { return me.Invites.size() == 2; }));

    Hud& screens = world.Screens();
    screens.SocialOpen = true;
    screens.Social->ShowTab(0);
    std::vector<std::string> faults;
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}, {2560, 1080}, {720, 1280}}) {
        const Platform::GuiAuditReport report = world.AuditAt(width, height);
        if (report.TooWide.Pixels > 1.0f) {
            faults.push_back(
                fmt::format("{}x{}: {:.0f} px, {}", width, height, report.TooWide.Pixels, report.TooWide.What));
        }
    }
    screens.CloseSocial();
    Platform::Screen::Resize(1280, 720);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace OstrelKethra::Client
