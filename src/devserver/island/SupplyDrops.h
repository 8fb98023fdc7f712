// Signal flares, the cargo planes they call, and the crates that those drop.
#pragma once

#include <vector>

#include "devserver/building/Estate.h"
#include "shared/loot/Airdrops.h"
#include "shared/loot/PlanePath.h"
#include "shared/world/SeededRandom.h"

namespace OstrelKethra::DevServer {

class SupplyDrops {
public:
    SupplyDrops(Realm& realm, Estate& estate);

    void FireFlare(const Player& player, Vec3 direction);
    // Without a point, anywhere on the island.
    void Call(AirdropCause cause, std::optional<PlanVec> near);
    void Tick();

private:
    struct Flare {
        int Id = 0;
        Vec3 Position, Velocity;
        float Age = 0.0f;
        bool Signals = false;
        bool Landed = false;
    };
    struct Plane {
        int Id = 0;
        AirdropCause Cause = AirdropCause::Flare;
        PlanePath Path;
        SeededRandom Luck;  // What the crate holds.
        float Age = 0.0f;
        bool Dropped = false;
    };
    struct Crate {
        int Id = 0;
        CrateFall Fall;
        std::optional<double> SmokesUntil;  // Once landed.
    };

    // Each returns whether the thing is over.
    bool Step(Flare& flare);
    bool Step(Plane& plane);
    bool Step(Crate& crate);
    void Release(Plane& plane);
    SeededRandom LuckOf(int dropId) const;
    ToClient::Airdrop Describe(const Plane& plane) const;
    ToClient::Airdrop Describe(const Crate& crate) const;

    Realm& _realm;
    Estate& _estate;
    AirdropConfig _config;
    std::vector<Flare> _flares;
    std::vector<Plane> _planes;
    std::vector<Crate> _crates;  // Falling or smoking; a crate taken away leaves at once.
    double _nextRandomDrop;
    int _nextId = 1;
    Subscription _onJoined, _onRemoved;
};

}  // namespace OstrelKethra::DevServer
