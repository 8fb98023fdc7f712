// Crafting, research and the tech tree. Prices are paid up front and returned on cancelling.
#pragma once

#include "devserver/items/Drops.h"
#include "net/protocol/ToServer.h"

namespace OstrelKethra::DevServer {

class Workshop {
public:
    Workshop(Realm& realm, Drops& drops);

    void Handle(Player& player, const ToServer::Craft& request);
    void Handle(Player& player, const ToServer::CancelCraft& request);
    void Handle(Player& player, const ToServer::Research& request);
    void Handle(Player& player, const ToServer::CancelResearch& request);
    void Handle(Player& player, const ToServer::TechUnlock& request);
    void Tick();

private:
    bool AtBench(const Player& player) const;
    void Cancel(Player& player, std::size_t index);
    void AdvanceCrafting(Player& player);
    void AdvanceResearch(Player& player);

    Realm& _realm;
    Drops& _drops;
    Subscription _onGone;
};

}  // namespace OstrelKethra::DevServer
