// Applies each input command once, as it arrives, with the very step that the client predicted it with.
#pragma once

#include "devserver/players/Vitals.h"
#include "devserver/vehicles/Driving.h"

namespace OstrelKethra::DevServer {

class Movement {
public:
    Movement(Realm& realm, Vitals& vitals, Driving& driving) : _realm(realm), _vitals(vitals), _driving(driving) {}

    void Handle(Player& player, const ToServer::Input& request);
    void Apply(Player& player, const InputCmd& command);

private:
    void Walk(Player& player, const InputCmd& command);

    Realm& _realm;
    Vitals& _vitals;
    Driving& _driving;
};

}  // namespace OstrelKethra::DevServer
