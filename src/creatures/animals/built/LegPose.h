// Poses the legs of a code-built body: stepping on the terrain while it stands, sprawled on it once it has fallen.
#pragma once

#include "creatures/animals/built/Bearing.h"
#include "creatures/animals/built/BuiltRig.h"

namespace OstrelKethra::Client {

// Pitches in degrees, each against the segment above.
struct LegAngles {
    float Hip = 0.0f;
    float Knee = 0.0f;
    float Ankle = 0.0f;
};

// Puts the end of the leg at `foot`, taken from the hip in its y-z plane, with the lowest segment pitched by `fetlock`.
// `bend` is -1 for a knee that points forward and +1 for one that points back. Out of reach, the leg points at it.
LegAngles SolveLeg3(Vector3 foot, const LegModel& leg, float bend, float fetlock);

// The trunk must be posed.
void PoseLegs(const BuiltRig& rig, const Bearing& bearing);

}  // namespace OstrelKethra::Client
