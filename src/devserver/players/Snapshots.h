// What each client is told of the other players, and of its own items, knowledge and rights.
#pragma once

#include <map>

#include "devserver/realm/Realm.h"

namespace OstrelKethra::DevServer {

class Snapshots {
public:
    explicit Snapshots(Realm& realm);

    void Report(Player& player);
    void Tick();

private:
    ToClient::PlayerEntry EntryOf(const Player& player) const;
    void AnnounceGear(const Player& player);

    Realm& _realm;
    std::map<int, std::vector<ItemId>> _gear;  // As last announced, by player id.
    std::vector<ToClient::PlayerEntry> _everyone;
    ToClient::Snapshot _snapshot;
    Subscription _onJoined;
};

}  // namespace OstrelKethra::DevServer
