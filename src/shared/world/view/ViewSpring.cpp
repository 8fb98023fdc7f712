/*
 * Carries position and velocity across one step while the target stands still, with one solution
 * for critical damping and another for a spring that swings. A step without time changes nothing.
 */
#include "shared/world/view/ViewSpring.h"

#include <cmath>

namespace OstrelKethra::Shared {
namespace {

// From here up the critical solution is used, because the other divides by a frequency that falls
// to zero as zeta nears 1.
constexpr float CriticalDamping = 0.9999f;

}  // namespace

void ViewSpring::Step(float target, float omega, float zeta, float dt) {
    if (dt <= 0.0f) return;
    const float offset = X - target;
    if (zeta >= CriticalDamping) {
        const float decay = std::exp(-(omega * dt));
        const float drift = V + offset * omega;
        X = decay * (offset + drift * dt) + target;
        V = decay * (V - (drift * omega) * dt);
        return;
    }
    const float decayRate = omega * zeta;
    const float decay = std::exp(-decayRate * dt);
    const float frequency = std::sqrt(1.0f - zeta * zeta) * omega;
    const float cos = std::cos(frequency * dt);
    const float sin = std::sin(frequency * dt);
    // Needs omega above zero, or frequency is zero.
    const float swing = (V + decayRate * offset) / frequency;
    X = decay * (cos * offset + sin * swing) + target;
    V = decay * (cos * V - sin * (frequency * offset + decayRate * swing));
}

}  // namespace OstrelKethra::Shared
