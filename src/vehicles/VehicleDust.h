// What vehicles leave in the air and on the ground: dust, spray, smoke and skid marks, from one pool for the world.
#pragma once

#include "effects/Puffs.h"
#include "effects/SkidMarks.h"
#include "shared/vehicles/BuggySim.h"

namespace OstrelKethra::Shared {
class GameClient;
struct ClientVehicle;
struct VehicleCrash;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

struct VehicleArt;

// The share of a puff that a source still owes, so that its rate does not depend on the frame rate.
class PuffDebt {
public:
    // The whole puffs that are due now; never more than the pool holds, whatever the rate.
    int Accrue(float perSecond, float dt);

private:
    float _owed = 0;
};

// What one wheel is leaving behind.
struct WheelTrail {
    bool Marking = false;
    Vector3 LastMark;
    PuffDebt DustDebt;
};

class VehicleDust {
public:
    static constexpr int PoolSize = 140;

    VehicleDust(const GameClient& client, Node* parent, const VehicleArt& art);

    // One frame's worth each. The wheel must be on the ground.
    void LayMarks(WheelTrail& trail, const BuggySim::Wheel& wheel, const VehicleState& state, bool locked);
    void RaiseDust(WheelTrail& trail, const BuggySim::Wheel& wheel, const VehicleState& state, bool driven, float dt);
    void Downwash(PuffDebt& debt, const VehicleState& copter, float dt);
    // Nothing while the vehicle is in fair health.
    void Smoke(PuffDebt& debt, const ClientVehicle& vehicle, float dt);

    void WreckSmoke(Vector3 at);
    // `severity` is 0..1.
    void CrashDust(const VehicleCrash& crash, float severity);

    void Update(float dt);
    void Warm(Vector3 at) { _puffs.Warm(at); }

private:
    // The ground, or the sea where that is higher.
    float SurfaceBelow(Vector3 point) const;

    const GameClient& _client;
    SkidMarks _skids;
    Puffs _puffs;
};

}  // namespace OstrelKethra::Client
