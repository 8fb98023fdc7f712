// The container that each player has open, and every request that moves items about.
#pragma once

#include <set>

#include "devserver/items/Drops.h"
#include "devserver/items/Stash.h"
#include "devserver/vehicles/Fleet.h"
#include "net/protocol/ToServer.h"

namespace OstrelKethra::DevServer {

class Containers {
public:
    Containers(Realm& realm, Estate& estate, Drops& drops, Fleet& fleet)
        : _realm(realm), _estate(estate), _drops(drops), _fleet(fleet) {}

    void Open(Player& player, int container);

    void Handle(Player& player, const ToServer::MoveItem& request);
    void Handle(Player& player, const ToServer::DropItem& request);
    void Handle(Player& player, const ToServer::TakeAll& request);
    void Handle(Player& player, const ToServer::OpenBag& request);
    void Handle(Player& player, const ToServer::OpenVehicleStorage& request);
    void Handle(Player& player, const ToServer::CloseContainer& request);
    void Handle(Player& player, const ToServer::Attach& request);
    void Handle(Player& player, const ToServer::Salvage& request);

    // Sends the open container, or closes it once it is out of reach.
    void Report(Player& player);

    // A chest's lid stands open while anyone has the chest open, for every player to see and hear.
    void Tick();

private:
    // Only what the player carries or has open.
    Stash Reach(Player& player, int container);
    Stash ReachStructure(const Player& player, int id);
    Stash ReachVehicle(const Player& player, int id);
    bool IsBag(int id) const;

    Realm& _realm;
    Estate& _estate;
    Drops& _drops;
    Fleet& _fleet;
    std::set<int> _openLids;
};

}  // namespace OstrelKethra::DevServer
