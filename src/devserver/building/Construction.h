// Placing pieces, and the five things that a hammer does to them.
#pragma once

#include "devserver/building/Cupboards.h"
#include "devserver/building/Doors.h"
#include "devserver/items/Drops.h"
#include "net/protocol/ToServer.h"

namespace OstrelKethra::DevServer {

// Takes two kinds of client message, told apart by overload: one asks to build, the other carries
// a hammer action on a piece that already stands. Everything it works with is held by reference,
// so the realm, the estate, the drops, the cupboards and the doors must outlive it, and it keeps
// no state of its own between requests.
class Construction {
public:
    Construction(Realm& realm, Estate& estate, Drops& drops, Cupboards& cupboards, Doors& doors)
        : _realm(realm), _estate(estate), _drops(drops), _cupboards(cupboards), _doors(doors) {}

    void Handle(Player& player, const ToServer::Build& request);
    void Handle(Player& player, const ToServer::Hammer& request);

private:
    void Repair(Player& player, Structure& piece);
    void Upgrade(Player& player, Structure& piece, BuildGrade grade);
    void Rotate(Player& player, Structure& piece);
    void Demolish(Player& player, Structure& piece);
    void PickUp(Player& player, Structure& door);
    bool CheckResearched(const Player& player, StructureKind kind);

    Realm& _realm;
    Estate& _estate;
    Drops& _drops;
    Cupboards& _cupboards;
    Doors& _doors;
};

}  // namespace OstrelKethra::DevServer
