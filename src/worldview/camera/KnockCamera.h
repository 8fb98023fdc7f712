// Sinks and tilts the own view while the player lies knocked down.
#pragma once

#include <optional>

#include "platform/math/Pose.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class KnockCamera {
public:
    // Chooses the side to roll to, from the direction of the blow.
    void Knock(Vector3 direction, float lookYaw);
    // `progress` runs from 0 to 1 over a knock-down, and is empty outside one.
    void Apply(Pose& view, std::optional<float> progress, float eyeHeight, float dt);

private:
    float _blend = 0.0f;
    float _side = 1.0f;
};

}  // namespace OstrelKethra::Client
