// Signal flares in the air, cargo planes and the crates that they drop. Times are on the client's clock.
#pragma once

#include <map>

#include "base/Event.h"
#include "net/protocol/ToClientFwd.h"
#include "shared/loot/Airdrops.h"

namespace OstrelKethra::Shared {

class ClientWorld;
class Session;

// A flight worked out in whole steps from the launch.
struct FlareFlight {
    int Steps = 0;
    Vec3 Pos, Vel;
};

struct ClientFlare {
    int Id = 0;
    int Owner = 0;
    Vec3 Pos, Vel;  // At the launch, until it has landed.
    double Born = 0.0;
    float Burn = 0.0f;  // Seconds.
    bool Landed = false;
    // As far as it was worked out when last looked at, so that each look goes on from there instead of from the launch.
    mutable FlareFlight Flight;
};

struct ClientPlane {
    int Id = 0;
    AirdropCause Cause = AirdropCause::Flare;
    PlanePath Path;
    double Start = 0.0;  // When the path began.
};

struct ClientCrate {
    int Id = 0;  // Of its structure.
    Vec3 Pos;
    bool Chute = false, Landed = false;
    double SmokeUntil = 0.0, LastMove = 0.0;
};

class AirdropTracker {
public:
    Vec3 FlareAt(const ClientFlare& flare) const;
    Vec3 PlaneAt(const ClientPlane& plane) const;

    // Seconds; 0 unless the crate is known and has landed.
    float SmokeLeft(int crateId) const;

    std::map<int, ClientFlare> FlaresInAir;
    std::map<int, ClientPlane> Planes;
    std::map<int, ClientCrate> Crates;

    Event<const ClientFlare&> FlareLaunched, FlareLanded, FlareOut;
    Event<const ClientPlane&> PlaneArrived, PlaneGone;
    Event<const ClientCrate&, bool> CrateMoved;  // With true once, when it lands.

protected:
    AirdropTracker(const Session& session, const ClientWorld& world) : _session(session), _world(world) {}

    void ReadFlare(const ToClient::Flare& message);
    void ReadAirdrop(const ToClient::Airdrop& message);
    void ForgetCrate(int id) { Crates.erase(id); }

private:
    void MoveCrate(const ToClient::Airdrop& message);

    const Session& _session;
    const ClientWorld& _world;
};

}  // namespace OstrelKethra::Shared
