// Teams and clans, with the positions and map marks that teammates share.
#pragma once

#include "devserver/realm/Realm.h"
#include "net/protocol/ToServer.h"
#include "shared/social/MapMarks.h"

namespace OstrelKethra::DevServer {

// Holds only the map marks itself. The groups live in Realm, where chat and voice look them up
// too.
class Groups {
public:
    explicit Groups(Realm& realm) : _realm(realm) {}

    void Handle(Player& player, const ToServer::Group& request);
    void Handle(Player& player, const ToServer::MapMark& request);
    // Cheap to repeat, since unchanged state is not sent.
    void Report(const Player& player);
    // Call once per server tick, after which Realm::Every picks the ticks that do the work.
    void Tick();

private:
    GroupResult Apply(const Player& player, const ToServer::Group& request, GroupSet& set);
    std::optional<GroupView> ViewOf(const GroupInfo* group);
    void AddInvites(const Player& player, const GroupSet& set, ToClient::Group& message);
    void ReportMates(const Player& player);

    Realm& _realm;
    MapMarkBook _marks;
};

}  // namespace OstrelKethra::DevServer
