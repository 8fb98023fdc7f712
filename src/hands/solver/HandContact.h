// Seats a hand on an item: how deep the palm lies, and the angles at which every finger rests on the surface without
// passing into it. It works on snapshots, so it runs on any thread.
#pragma once

#include <span>

#include "hands/rig/HandPose.h"
#include "hands/solver/GripRequest.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client::HandContact {

// Leaves the pose at the answer. The target gains capsules meanwhile, so it must not serve two solves at once.
HandAngles Solve(HandPose& pose, GripTarget& target, const GripRequest& request);

// A finger that something in the target now crosses, as the thumb does once it is laid down, closes again onto it
// from where it lies: from open, a thumb across its knuckle would stop it straight. A refit that cannot clear the
// crossing is dropped and the finger keeps its first fit.
void RefitCrossedFingers(HandPose& pose, const GripTarget& target, const GripRequest& request, HandAngles& hand);

struct SolveStats {
    int TotalSolves = 0;
    double SolveMs = 0.0;
    float LastSolveMs = 0.0f;
};

SolveStats Stats();

// Metres, in the world.
struct SeatQuery {
    Vector3 Normal;      // Unit, from the palm towards the item.
    Vector3 Shift;       // Taken off every palm point first.
    float Press = 0.0f;  // How far the palm may sink in.
    float MinDepth = 0.0f;
    float MaxDepth = 0.0f;
};

// How far to move the palm back along its normal so that it just touches, within the depths asked: a clear palm pressed
// in from where it stands, a sunk one laid on from as far back as it may stand. 0 when no item is near it.
float SeatPoints(std::span<const Vector3> palmPoints, const GripTarget& target, const SeatQuery& query);
// The same by halving the whole range, which takes whichever depth at which the palm comes clear its middle points fall
// beside: on an item whose parts lie about the palm, hands a millimetre apart may be seated centimetres apart. A body's
// holds were fitted with these seats, and keep them until they are fitted again.
float SeatByHalves(std::span<const Vector3> palmPoints, const GripTarget& target, const SeatQuery& query);
// The same for a live hand. Main thread only.
float Seat(const HandRig& rig, GripTarget& target, const SeatQuery& query);

}  // namespace OstrelKethra::Client::HandContact
