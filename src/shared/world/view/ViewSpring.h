// A damped spring, solved in closed form and so exact for any time step.
#pragma once

namespace OstrelKethra::Shared {

struct ViewSpring {
    float X = 0.0f;
    float V = 0.0f;

    // `omega` is the natural frequency in radians a second, `zeta` the damping ratio; above 1 it acts as 1.
    void Step(float target, float omega, float zeta, float dt);
    void Reset(float x = 0.0f) { *this = {x, 0.0f}; }
};

}  // namespace OstrelKethra::Shared
