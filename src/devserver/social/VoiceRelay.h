// Passes each voice frame on to those who may hear it: players in earshot for proximity voice, the speaker's team or
// clan for the radio. With the echo switch, speakers also hear their own frames, as if another player spoke them.
#pragma once

#include <map>

#include "devserver/realm/Realm.h"
#include "net/protocol/ToServer.h"
#include "shared/social/RateLimiter.h"

namespace OstrelKethra::DevServer {

class VoiceRelay {
public:
    explicit VoiceRelay(Realm& realm) : _realm(realm) {}

    void Handle(Player& player, const ToServer::Voice& request);

private:
    bool Hears(const Player& speaker, const Player& listener, VoiceChannel channel, const GroupInfo* group) const;

    Realm& _realm;
    std::map<int, RateLimiter> _limits;  // By speaker id.
};

}  // namespace OstrelKethra::DevServer
