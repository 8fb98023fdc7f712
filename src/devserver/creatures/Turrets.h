// The players' auto-turrets. One is on while its structure is open, and keeps its settings in the lock byte.
#pragma once

#include <map>

#include "devserver/building/Cupboards.h"
#include "devserver/combat/Battlefield.h"
#include "devserver/creatures/Burst.h"
#include "shared/defenders/TurretRules.h"

namespace OstrelKethra::DevServer {

class Turrets {
public:
    Turrets(Realm& realm, Estate& estate, Cupboards& cupboards, Wildlife& wildlife, Battlefield& field)
        : _realm(realm), _estate(estate), _cupboards(cupboards), _wildlife(wildlife), _field(field) {}

    void Handle(Player& player, const ToServer::TurretOp& request);
    void Tick();

private:
    struct Gun {
        TurretRules::Angles Aim;
        std::optional<double> TrackingSince;
        Burst Trigger;
    };

    TurretRelation RelationOf(const Structure& turret, const Player& player) const;
    std::optional<Vec3> FindTarget(const Structure& turret) const;
    // Returns the flags that clients are sent.
    std::uint8_t Run(const Structure& turret, Gun& gun);
    void Shoot(const Structure& turret, const Gun& gun, float spread);

    Realm& _realm;
    Estate& _estate;
    Cupboards& _cupboards;
    Wildlife& _wildlife;
    Battlefield& _field;
    std::map<int, Gun> _guns;  // By structure id.
};

}  // namespace OstrelKethra::DevServer
