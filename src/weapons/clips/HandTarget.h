// Where a hand should be, and how much that counts. Goals of the gun code are in the gun's space.
#pragma once

#include "platform/math/Quaternion.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct HandTarget {
    Vector3 Pos;
    Quaternion Rot;       // Forward is where the thumb points, up is towards the elbow.
    float Weight = 0.0f;  // 0 is no goal.
    float Curl = 0.0f;    // 0 open, 1 closed.
    float Radius = 0.0f;  // Of what the fingers close round.

    static const HandTarget None;
};

inline constexpr HandTarget HandTarget::None{};

}  // namespace OstrelKethra::Client
