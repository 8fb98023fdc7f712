/*
 * Checks, limits and delivers chat. A line is cleaned, charged against its sender's limit and
 * stamped with name, clan tag and time; then it goes to everyone online or to the members of one
 * group. Only global lines are kept, for those who join later.
 */
#include "devserver/social/Talk.h"

#include <ctime>

#include "shared/social/SocialText.h"

namespace OstrelKethra::DevServer {

Talk::Talk(Realm& realm) : _realm(realm) {
    _onJoined = realm.PlayerJoined.Subscribe([this](const Player& player) {
        // Replays oldest first, so the newcomer reads the lines in order.
        for (const ToClient::Chat& line : _history) _realm.Out.Send(player, line);
    });
}

void Talk::Handle(Player& player, const ToServer::Chat& request) {
    const std::string text = SocialText::Filter(SocialText::CleanChat(request.Text));
    // Comes before the limiter, so lines dropped here cost the sender nothing. Players cannot
    // speak as the system.
    if (text.empty() || request.Channel == ChatChannel::System) return;
    // The rate is per second, hence the inverse of ChatRefillSeconds.
    if (!_limits[player.Id].Take(_realm.Now, SocialRules::ChatBurst, 1.0f / SocialRules::ChatRefillSeconds)) {
        return _realm.Out.Toast(player, "Слишком часто: подождите немного");
    }
    const GroupInfo* clan = _realm.Clans.Of(player.Id);
    const ToClient::Chat line{.Channel = request.Channel,
                              .Sender = player.Id,
                              .Name = player.Name,
                              .Tag = clan ? clan->Tag : "",
                              .Unix = std::time(nullptr),
                              .Text = text};
    if (request.Channel == ChatChannel::Global) {
        _history.push_back(line);
        if (std::ssize(_history) > SocialRules::ChatHistory) _history.pop_front();
        return _realm.Out.Broadcast(line);
    }
    const bool toClan = request.Channel == ChatChannel::Clan;
    const GroupInfo* group = toClan ? clan : _realm.Teams.Of(player.Id);
    if (!group) return _realm.Out.Toast(player, SocialRules::ResultText(GroupResult::NotMember, toClan));
    // The sender is a member too and gets the line back. Send skips offline members, whose Peer is
    // 0.
    for (const int member : group->Members) _realm.Out.Send(*_realm.Players.Find(member), line);
}

}  // namespace OstrelKethra::DevServer
