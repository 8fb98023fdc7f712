// Poses the trunk of a code-built body: its bob, its pitch to the slope, the flex of its back, its limp and its fall.
#pragma once

#include "creatures/animals/built/Bearing.h"
#include "creatures/animals/built/BuiltRig.h"

namespace OstrelKethra::Client {

// What the neck and the tail answer to, in degrees.
struct TrunkBend {
    float Pitch = 0.0f;  // Of the whole body, and the back's flex on top.
    float Yaw = 0.0f;    // Into a turn.
};

// The root must be in place.
TrunkBend PoseTrunk(const BuiltRig& rig, const Bearing& bearing);

}  // namespace OstrelKethra::Client
