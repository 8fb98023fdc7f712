/*
 * Turns changes of footing into kicks to a spring, down on landing and up at take-off. Step
 * compares the footing with that of its previous call.
 */
#include "shared/world/view/BodyImpulse.h"

#include "base/Math.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float SoftestLanding = 1.5f;
constexpr float HardestLanding = 14.0f;
constexpr float DipPerFallSpeed = 0.045f;
constexpr float TakeOffSpeed = 1.0f;
constexpr float TakeOffLift = 0.18f;
constexpr float Omega = 11.0f;
constexpr float Zeta = 0.78f;
constexpr float DeepestDip = -0.08f;
constexpr float HighestLift = 0.05f;

}  // namespace

void BodyImpulse::Step(bool grounded, float velY, float dt) {
    if (dt <= 0.0f) return;
    if (grounded) {
        // A fall of 6 kicks by 0.27; from 14 on it stays at 0.63.
        if (!_grounded && _fall > SoftestLanding) Y.V -= Min(_fall, HardestLanding) * DipPerFallSpeed;
        _fall = 0.0f;
    } else {
        _fall = Max(_fall, -velY);
        if (_grounded && velY > TakeOffSpeed) Y.V += TakeOffLift;
    }
    // Stored only after the tests above, which need the previous footing.
    _grounded = grounded;
    Y.Step(0.0f, Omega, Zeta, dt);
    Y.X = Clamp(Y.X, DeepestDip, HighestLift);
}

}  // namespace OstrelKethra::Shared
