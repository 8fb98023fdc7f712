// Everyone who has joined since the server started.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "devserver/realm/Player.h"

namespace OstrelKethra::DevServer {

class Roster {
public:
    // Ids travel in 16 bits, and the last one is the echo of a speaker's own voice.
    static constexpr int EchoId = 0xFFFF;

    // Null when the ids have run out.
    Player* Add(std::string token) {
        const int id = static_cast<int>(_all.size()) + 1;
        return id < EchoId ? &_all.emplace_back(Player{.Id = id, .Token = std::move(token)}) : nullptr;
    }

    void SetOnline(Player& player, bool online) {
        player.Online = online;
        std::erase(_online, &player);
        if (online) _online.push_back(&player);
    }

    Player* Find(int id) { return id >= 1 && id <= std::ssize(_all) ? &_all[id - 1] : nullptr; }

    Player* FindByToken(std::string_view token) {
        const auto found = std::ranges::find(_all, token, &Player::Token);
        return found == _all.end() ? nullptr : &*found;
    }

    Player* FindByPeer(PeerId peer) const {
        const auto found = std::ranges::find(_online, peer, &Player::Peer);
        return found == _online.end() ? nullptr : *found;
    }

    const std::vector<Player*>& Online() const { return _online; }

private:
    std::deque<Player> _all;
    std::vector<Player*> _online;
};

}  // namespace OstrelKethra::DevServer
