// Makes the held item lag behind a turn and follow a change of pitch, in proportion to how fast the view moves.
#pragma once

#include "shared/world/view/ViewSpring.h"

namespace OstrelKethra::Shared {

class LookSway {
public:
    static constexpr float Gain = 0.012f;  // Degrees of sway per degree a second.
    static constexpr float Max = 3.2f;
    static constexpr float Omega = 16.0f;

    void Step(float yaw, float pitch, float dt, float scale = 1.0f);
    void Reset();

    ViewSpring Yaw;
    ViewSpring Pitch;

private:
    float _lastYaw = 0.0f;
    float _lastPitch = 0.0f;
    bool _hasLast = false;
};

}  // namespace OstrelKethra::Shared
