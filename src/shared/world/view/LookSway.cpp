/*
 * Measures how fast the view turned since the last call and lets two critically damped springs
 * chase a bounded sway. The first Step after Reset has nothing to compare with, so it aims at
 * zero.
 */
#include "shared/world/view/LookSway.h"

#include <cmath>

#include "shared/combat/Degrees.h"
#include "shared/world/view/ViewMotion.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float SnapTurn = 90.0f;  // A jump of the view, such as a respawn, sways nothing.

}  // namespace

void LookSway::Step(float yaw, float pitch, float dt, float scale) {
    const float turn = Degrees::DeltaAngle(_lastYaw, yaw);
    const float tilt = pitch - _lastPitch;
    const bool continuous = _hasLast && std::abs(turn) <= SnapTurn && std::abs(tilt) <= SnapTurn;
    // Stored even when dt is zero, so such a change is dropped and not charged to the next step.
    _lastYaw = yaw;
    _lastPitch = pitch;
    _hasLast = true;
    if (dt <= 0.0f) return;

    const auto swayOf = [&](float change) {
        return continuous ? ViewMotion::SoftClamp(((change / dt) * Gain) * scale, scale * Max) : 0.0f;
    };
    Yaw.Step(swayOf(-turn), Omega, 1.0f, dt);
    Pitch.Step(swayOf(tilt), Omega, 1.0f, dt);
}

void LookSway::Reset() {
    _hasLast = false;
    Yaw.Reset();
    Pitch.Reset();
}

}  // namespace OstrelKethra::Shared
