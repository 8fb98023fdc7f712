// Where a two-bone reach puts an arm: the elbow swung towards the pole, the wrist as near the goal as the bones
// allow, and the elbow's hinge across both bones. The arm's bones are then turned to match. World space, metres.
#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct TwoBoneReach {
    Vector3 Elbow;
    Vector3 Wrist;      // On the line from the shoulder to the goal, within the arm's length.
    Vector3 UpperAxis;  // Unit, from the shoulder to the elbow.
    Vector3 Forearm;    // From the elbow to the wrist.
    Vector3 Hinge;      // Unit, across both bones.

    // Nothing when the goal lies on the shoulder or a bone has no length. `upper` and `forearm` are the bones' lengths.
    static std::optional<TwoBoneReach> Of(Vector3 shoulder, float upper, float forearm, Vector3 goal, Vector3 pole);
};

}  // namespace OstrelKethra::Client
