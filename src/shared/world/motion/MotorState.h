// A player's movement state: everything that one tick of the motor carries over to the next.
#pragma once

#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

struct MotorState {
    float X = 0.0f;  // The feet.
    float Y = 0.0f;
    float Z = 0.0f;
    float VelY = 0.0f;
    bool Grounded = false;
    bool Crouched = false;
    bool Swimming = false;
    float BreathUsed = 0.0f;  // 0 with full lungs, 1 with none left.
    bool Fly = false;         // An administrator's free flight; the caller sets it before each step.

    Vec3 Feet() const { return {X, Y, Z}; }
    bool operator==(const MotorState&) const = default;
};

}  // namespace OstrelKethra::Shared
