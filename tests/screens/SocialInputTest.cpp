/*
 * Drives the team invitation and the chat through clicks and keys in a played world, then checks
 * what the clients received back. Messages pass through the local server, so results are awaited
 * with RunUntil and not read straight after the input. Click positions repeat the layout's numbers
 * by hand and must change along with it.
 */
#include <gtest/gtest.h>

#include "screens/PlayedWorld.h"
#include "screens/social/SocialScreen.h"

namespace OstrelKethra::Client {
namespace {

// Searches the whole log, as other lines may have come in between. The text must match exactly, so
// a channel prefix left in it would fail.
bool Said(const GameClient& client, ChatChannel channel, std::string_view text) {
    return std::ranges::any_of(client.ChatLog,
                               [&](const ChatLine& line) { return line.Channel == channel && line.Text == text; });
}

TEST(SocialInput, TheInviteButtonMakesATeamAndInvitesThePlayerNearby) {
    PlayedWorld world;
    GameClient& other = world.Friend();
    Hud& hud = world.Screens();
    hud.SocialOpen = true;
    hud.Social->ShowTab(0);
    // The tab has to be drawn before its button can take the click.
    world.App.Step(2);

    // The first row of the list of players nearby, at the right of the team tab.
    world.Click({1037.0f, 157.0f});
    ASSERT_TRUE(world.RunUntil([&] { return !other.Invites.empty(); }));
    EXPECT_FALSE(other.Invites.front().Clan);
    // The player had no team, so the one click must also have made it.
    EXPECT_TRUE(world.Client().Team.has_value());
}

TEST(SocialInput, EachChannelIsReachedByTheKeysAndByTheChips) {
    PlayedWorld world;
    GameClient& client = world.Client();
    client.SendGroupOp(GroupOp::TeamCreate);
    client.SendCreateClan("Проверка", "PRV");
    world.App.Step(20);
    ASSERT_TRUE(client.Team && client.Clan);

    world.Press(KeyCode::Return);
    ASSERT_TRUE(world.Screens().ChatTyping);
    world.Type("всем привет");
    world.Press(KeyCode::Return);
    EXPECT_FALSE(world.Screens().ChatTyping);

    world.Press(KeyCode::Return);
    // Sending the first line left the chat on the global channel, one step before the clan's.
    world.Press(KeyCode::DownArrow);  // From the global channel to the clan's.
    world.Type("клану");
    world.Press(KeyCode::Return);

    world.Press(KeyCode::Return);
    // The prefix picks the team whatever channel the line stood on, and is cut before sending.
    world.Type("/т команде");
    world.Press(KeyCode::Return);

    EXPECT_TRUE(world.RunUntil([&] {
        return Said(client, ChatChannel::Global, "всем привет") && Said(client, ChatChannel::Clan, "клану") &&
               Said(client, ChatChannel::Team, "команде");
    }));

    // The chat panel: the team's chip, the line, and the send button.
    world.Screens().ChatPanelOpen = true;
    world.App.Step(2);
    const float u = world.Screens().Frame.U;
    const float chipTop = world.Screens().Frame.Top + 22.0f * u;
    // Chips are 118 units apart, so the third one's middle is 28 + 236 + 56 = 320 units from the
    // left.
    world.Click({world.Screens().Frame.Left + 28.0f * u + 2.0f * 118.0f * u + 56.0f * u, chipTop + 20.0f * u});
    world.Type("по кнопке");
    const float height =
        Max(300.0f * u, 0.56f * world.Screens().Frame.Height - (world.Screens().Frame.Top + 10.0f * u));
    const float width = Min(820.0f * u, world.Screens().Frame.Width - 32.0f * u);
    const float inputTop = world.Screens().Frame.Top + 10.0f * u + height - 12.0f * u - 52.0f * u;
    // The middle of the input row, which is 52 units high and ends 12 above the panel's bottom.
    world.Click({world.Screens().Frame.Left + 16.0f * u + width - 12.0f * u - 85.0f * u, inputTop + 26.0f * u});
    EXPECT_TRUE(world.RunUntil([&] { return Said(client, ChatChannel::Team, "по кнопке"); }));
}

}  // namespace
}  // namespace OstrelKethra::Client
