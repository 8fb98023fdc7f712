// Explosive charges that have come to rest and burn down.
#pragma once

#include <vector>

#include "devserver/combat/Battlefield.h"

namespace OstrelKethra::DevServer {

class Charges {
public:
    Charges(Realm& realm, Estate& estate, Battlefield& field);

    // `flight` is the projectile that it arrived as, or 0; `elapsed` is how long the fuse has burnt.
    void Stick(ItemId item, int owner, const Impact& impact, Vec3 travel, int flight = 0, float elapsed = 0.0f);
    void Tick();

private:
    struct Charge {
        ChargeInfo Info;
        int Attached = 0;  // A structure's id.
    };

    bool Burn(Charge& charge);

    Realm& _realm;
    Estate& _estate;
    Battlefield& _field;
    std::vector<Charge> _charges;
    int _nextId = 1;
    Subscription _onJoined;
};

}  // namespace OstrelKethra::DevServer
