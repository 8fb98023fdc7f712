// Ovens, recyclers and the large smelter. Each runs while its structure is open.
#pragma once

#include <map>
#include <variant>

#include "devserver/items/Drops.h"
#include "net/protocol/ToServer.h"
#include "shared/core/SmelterRules.h"
#include "shared/core/Smelting.h"

namespace OstrelKethra::DevServer {

class Machines {
public:
    Machines(Realm& realm, Estate& estate, Drops& drops) : _realm(realm), _estate(estate), _drops(drops) {}

    void Handle(Player& player, const ToServer::ToggleOven& request);
    void Tick();

private:
    struct RecyclerState {
        float Seconds = 0.0f;
    };
    using State = std::variant<OvenState, RecyclerState, SmelterState>;

    // The reason, when the machine cannot start.
    std::optional<std::string> Start(const Structure& machine, Inventory& contents);

    // Each returns whether the machine goes on.
    bool Run(Structure& oven, Inventory& contents, OvenState& state);
    bool Run(Structure& recycler, Inventory& contents, RecyclerState& state);
    bool Run(Structure& smelter, Inventory& contents, SmelterState& state);

    Realm& _realm;
    Estate& _estate;
    Drops& _drops;
    std::map<int, State> _running;  // By structure id.
};

}  // namespace OstrelKethra::DevServer
