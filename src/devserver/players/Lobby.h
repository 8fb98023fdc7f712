// Lets players in and out. A returning player is known by their token.
#pragma once

#include "devserver/island/ResourceNodes.h"
#include "devserver/players/Vitals.h"

namespace OstrelKethra::DevServer {

class Lobby {
public:
    Lobby(Realm& realm, Estate& estate, ResourceNodes& nodes, Vitals& vitals)
        : _realm(realm), _estate(estate), _nodes(nodes), _vitals(vitals) {}

    void Admit(PeerId peer, const ToServer::Hello& hello, bool admin);
    // A player that the server itself steers.
    Player& AddScripted(std::string name);
    void Leave(Player& player);

private:
    // The reason, when there is one.
    std::optional<std::string> Refusal(const ToServer::Hello& hello) const;
    Player* Enrol(const std::string& token);
    void Enter(Player& player);
    ToClient::Welcome WelcomeFor(const Player& player) const;

    Realm& _realm;
    Estate& _estate;
    ResourceNodes& _nodes;
    Vitals& _vitals;
};

}  // namespace OstrelKethra::DevServer
