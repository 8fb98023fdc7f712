/*
 * Runs the "social" word, whose first argument picks a team, clan, chat or screen action. Actions
 * that go to the server are followed by a wait, so that the next script line can find their
 * result. MakeTeam plays both sides, inviting as the player and accepting as the bot. LogHeard
 * reads back what has reached the player's own chat log.
 */
#include "runner/commands/SocialCommands.h"

#include "net/client/GameClient.h"
#include "runner/stage/Stage.h"
#include "screens/Hud.h"
#include "screens/social/ChatBox.h"
#include "screens/social/SocialScreen.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::string_view DefaultClanName = "Сценарий";
constexpr std::string_view DefaultClanTag = "SCN";
constexpr float GroupWait = 0.5f, ChatWait = 0.3f;

}  // namespace

SocialCommands::SocialCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("social", this, &SocialCommands::Social);
}

ChatChannel SocialCommands::ChannelArg(std::string_view word) {
    if (word == "team") return ChatChannel::Team;
    if (word == "clan") return ChatChannel::Clan;
    return ChatChannel::Global;
}

Routine SocialCommands::Social(const ScriptLine& line) {
    const std::string word = line.Name(1);
    // Word 2 is the channel, so the message starts at word 3: "social say team hello all" sends
    // "hello all".
    const std::string text = line.Has(3) ? line.Rest(3) : std::string();
    Hud& hud = _stage.Hud();
    if (word == "team") {
        co_await MakeTeam();
    } else if (word == "clan") {
        _stage.Player().SendCreateClan(line.Name(2, DefaultClanName), line.Name(3, DefaultClanTag));
        co_await WaitSeconds(GroupWait);
    } else if (word == "say") {
        _stage.Player().SendChat(ChannelArg(line.Name(2)), text);
        co_await WaitSeconds(ChatWait);
    } else if (word == "botsay") {
        // Without a bot nothing is sent, but the wait still runs.
        if (GameClient* bot = _stage.Bot.Link()) bot->SendChat(ChannelArg(line.Name(2)), text);
        co_await WaitSeconds(ChatWait);
    } else if (word == "heard") {
        LogHeard();
    } else if (word == "chat") {
        if (line.Is(2, "1")) {
            hud.Chat->OpenChatLine();
        } else {
            hud.CloseChat();
        }
    } else if (word == "chatpanel") {
        hud.ChatPanelOpen = line.Is(2, "1");
    } else if (word == "open") {
        if (line.Is(2, "off")) {
            hud.CloseSocial();
        } else {
            // Any word but "off" is read as a tab number, and the screen is marked open before its
            // tab is shown.
            hud.SocialOpen = true;
            hud.Social->ShowTab(line.Integer(2));
        }
    }
}

// The order matters: the team must exist before the invitation, and the invitation must reach the
// bot before it can accept, hence a wait after each step. Without a bot the player is left with
// the team just asked for.
Routine SocialCommands::MakeTeam() {
    _stage.Player().SendGroupOp(GroupOp::TeamCreate);
    co_await WaitSeconds(GroupWait);
    if (!_stage.Bot.Link()) co_return;
    _stage.Player().SendGroupOp(GroupOp::TeamInvite, _stage.Bot.Link()->MyId);
    co_await WaitSeconds(GroupWait);
    // The link is fetched again because the bot may have gone during the wait. The first
    // invitation in its list is accepted, so one left from earlier would be taken first.
    if (GameClient* bot = _stage.Bot.Link(); bot && !bot->Invites.empty()) {
        bot->SendGroupOp(GroupOp::TeamAccept, bot->Invites.front().Group);
    }
    co_await WaitSeconds(GroupWait);
}

void SocialCommands::LogHeard() const {
    const std::vector<ChatLine>& lines = _stage.Player().ChatLog;
    if (lines.empty()) return _stage.Log("heard: nothing");
    _stage.Log("heard: {}: {}", lines.back().Name, lines.back().Text);
}

}  // namespace OstrelKethra::Client
