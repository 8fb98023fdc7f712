// The lift of the held item at take-off and its dip on landing.
#pragma once

#include "shared/world/view/ViewSpring.h"

namespace OstrelKethra::Shared {

class BodyImpulse {
public:
    void Step(bool grounded, float velY, float dt);

    ViewSpring Y;  // Metres.

private:
    bool _grounded = false;
    float _fall = 0.0f;  // The fastest fall since leaving the ground.
};

}  // namespace OstrelKethra::Shared
