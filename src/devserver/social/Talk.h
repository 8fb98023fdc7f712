// Relays chat lines to those who may read them.
#pragma once

#include <deque>
#include <map>

#include "devserver/realm/Realm.h"
#include "net/protocol/ToServer.h"
#include "shared/social/RateLimiter.h"

namespace OstrelKethra::DevServer {

class Talk {
public:
    explicit Talk(Realm& realm);

    void Handle(Player& player, const ToServer::Chat& request);

private:
    Realm& _realm;
    std::deque<ToClient::Chat> _history;  // Of the global channel.
    std::map<int, RateLimiter> _limits;   // By player id.
    Subscription _onJoined;
};

}  // namespace OstrelKethra::DevServer
