/*
 * Turns distance walked into Phase and speed into Amount, from which X and Y read the sway and the
 * dip. In the air Phase holds while Amount decays, so the bob fades out without a jump.
 */
#include "shared/world/view/Gait.h"

#include <cmath>

#include "base/Math.h"
#include "shared/core/GameConfig.h"
#include "shared/world/view/ViewMotion.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float StandingSpeed = 0.05f;
constexpr float PhaseWrap = 1256.6371f;  // 200 whole cycles.
constexpr float StrongestBob = 1.6f;
constexpr float AmountRate = 7.0f;

}  // namespace

void Gait::Step(float speed, bool grounded, float dt) {
    if (dt <= 0.0f) return;
    if (speed > StandingSpeed && grounded) Phase += ((speed * dt) / ViewMotion::Stride(speed)) * Pi;
    if (Phase > PhaseWrap) Phase -= PhaseWrap;
    const float target = grounded ? Clamp(speed / GameConfig::WalkSpeed, 0.0f, StrongestBob) : 0.0f;
    Amount = ViewMotion::Damp(Amount, target, AmountRate, dt);
}

float Gait::X() const {
    return std::sin(Phase) * Amount;
}

float Gait::Y() const {
    // Equals minus sin squared of Phase, times Amount, so it stays between 0 and -Amount and dips
    // twice a cycle.
    return (1.0f - std::cos(2.0f * Phase)) * -0.5f * Amount;
}

}  // namespace OstrelKethra::Shared
