// Blows with fists, tools and blades. A blow lands after its wind-up, along the look that it began with.
#pragma once

#include <map>
#include <vector>

#include "devserver/combat/Battlefield.h"
#include "devserver/island/ResourceNodes.h"

namespace OstrelKethra::DevServer {

class Swings {
public:
    Swings(Realm& realm, Drops& drops, Battlefield& field, ResourceNodes& nodes, Wildlife& wildlife)
        : _realm(realm), _drops(drops), _field(field), _nodes(nodes), _wildlife(wildlife) {}

    void Begin(Player& player, const Viewpoint& view);
    void Tick();

private:
    struct Swing {
        ItemId Tool = ItemId::None;
        Vec3 Direction;
        Viewpoint View;
        double LandsAt = 0.0;
    };

    bool BurnFuel(Player& player);
    void Land(Player& player, const Swing& swing);
    void StrikeBody(Player& player, const Impact& impact, float damage);

    Realm& _realm;
    Drops& _drops;
    Battlefield& _field;
    ResourceNodes& _nodes;
    Wildlife& _wildlife;
    std::vector<Swing> _swings;
    std::map<int, int> _fuelTicks;  // Left of the fuel last burnt, by player id.
};

}  // namespace OstrelKethra::DevServer
