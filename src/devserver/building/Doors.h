// Doors and their code locks.
#pragma once

#include <map>
#include <set>

#include "devserver/building/Estate.h"
#include "net/protocol/ToServer.h"

namespace OstrelKethra::DevServer {

class Doors {
public:
    Doors(Realm& realm, Estate& estate);

    // Asks the builder of a new door for a code.
    void OfferLock(const Player& builder, const Structure& door);
    void Use(Player& player, Structure& door);

    void Handle(Player& player, const ToServer::DoorCode& request);
    void Handle(Player& player, const ToServer::DoorHold& request);
    void Tick();

private:
    struct Lock {
        int Code = 0;
        std::set<int> Admitted;
        int WrongTries = 0;
        double LockedOutUntil = 0.0;
    };
    struct Hold {
        int Door = 0;
        double Since = 0.0;
    };

    Structure* DoorNear(const Player& player, int id) const;
    bool MayPass(const Player& player, const Structure& door) const;
    void TryCode(Player& player, Structure& door, int code);
    void Answer(const Player& player, const Structure& door, int flags);

    Realm& _realm;
    Estate& _estate;
    std::map<int, Lock> _locks;  // By door id.
    std::map<int, Hold> _holds;  // By player id.
    Subscriptions _subscriptions;
};

}  // namespace OstrelKethra::DevServer
