// The development server: it owns the systems, hands each request to its system, and keeps the order of a tick.
#pragma once

#include <memory>

#include "devserver/building/Construction.h"
#include "devserver/combat/Hands.h"
#include "devserver/creatures/Turrets.h"
#include "devserver/items/Machines.h"
#include "devserver/items/Workshop.h"
#include "devserver/players/Snapshots.h"
#include "devserver/players/UseButton.h"
#include "devserver/social/Groups.h"
#include "devserver/social/Talk.h"
#include "devserver/social/VoiceRelay.h"
#include "devserver/tools/AdminConsole.h"
#include "devserver/tools/Crowd.h"

namespace OstrelKethra::DevServer {

class Server final : private TransportListener {
public:
    Server(const ServerOptions& options, std::unique_ptr<ServerTransport> transport);

    // Handles the requests that have arrived, and runs the ticks that fall due in that much time.
    void Update(double seconds);
    void Tick();

    Realm& State() { return _realm; }
    // Takes away the vehicles and animals that players called up, and puts the island's own vehicles back where they
    // first fell asleep, so that a program which plays many short sessions on one server starts each on the island as
    // it was stocked.
    void Restock();
    int Port() const { return _transport->Port(); }

private:
    void OnConnected(PeerId) override {}
    void OnDisconnected(PeerId peer, DisconnectReason reason) override;
    void OnReceived(PeerId peer, Packet packet, Delivery delivery) override;

    void Dispatch(Player& player, C2S type, ByteReader& payload);
    void DispatchAlive(Player& player, C2S type, ByteReader& payload);
    // Brings the player's own state up to date on their client.
    void Report(Player& player);
    // Reports those who made a reliable request since the last tick, which reports everyone.
    void ReportAsked();

    std::unique_ptr<ServerTransport> _transport;
    double _untilTick = 0.0;
    std::vector<int> _asked;  // Ids of the players owed a report.
    RateLimiter _malformedLog;

    Realm _realm;
    Estate _estate{_realm};
    Drops _drops{_realm, _estate};
    Vitals _vitals{_realm, _estate, _drops};
    Snapshots _snapshots{_realm};
    Groups _groups{_realm};
    Talk _talk{_realm};
    VoiceRelay _voice{_realm};

    ResourceNodes _nodes{_realm, _drops};
    WorldLoot _loot{_realm, _estate, _drops};
    SupplyDrops _supplies{_realm, _estate};
    Fleet _fleet{_realm, _drops};
    Wildlife _wildlife{_realm, _vitals, _drops};
    Garrison _garrison{_realm, _drops};

    Containers _containers{_realm, _estate, _drops, _fleet};
    Workshop _workshop{_realm, _drops};
    Machines _machines{_realm, _estate, _drops};
    Cupboards _cupboards{_realm, _estate};
    Doors _doors{_realm, _estate};
    Construction _construction{_realm, _estate, _drops, _cupboards, _doors};

    Battlefield _field{_realm, _estate, _fleet, _vitals, _wildlife, _garrison};
    Charges _charges{_realm, _estate, _field};
    Projectiles _projectiles{_realm, _drops, _field, _charges};
    Gunplay _guns{_realm, _drops, _field, _projectiles, _supplies};
    Swings _swings{_realm, _drops, _field, _nodes, _wildlife};
    Turrets _turrets{_realm, _estate, _cupboards, _wildlife, _field};

    Driving _driving{_realm, _fleet, _vitals, _wildlife};
    Movement _movement{_realm, _vitals, _driving};
    Hands _hands{_realm, {_drops, _vitals, _field, _guns, _swings, _projectiles, _charges}};
    UseButton _use{_realm, {_estate, _drops, _containers, _doors, _nodes, _loot, _vitals}};
    AdminConsole _admin{_realm, {_drops, _vitals, _fleet, _wildlife, _supplies}};
    Lobby _lobby{_realm, _estate, _nodes, _vitals};
    Crowd _crowd{_realm, _lobby, _movement};
};

}  // namespace OstrelKethra::DevServer
