/*
 * Turns each shot into spring motion and a pending aim kick. Shot adds to the pending kick, Step
 * takes part of a burst's climb back out of it once firing pauses, and TakeAimKick pays it out in
 * damped shares.
 */
#include "firstperson/gun/GunKick.h"

#include <algorithm>

#include "platform/math/Rand.h"
#include "shared/world/view/ViewMotion.h"

namespace OstrelKethra::Client {

void GunKick::Shot(const WeaponRig& rig, const WeaponStats& stats, bool aiming, bool crouched, float now) {
    const float cooldown = stats.Cooldown();
    // At a cooldown of 0.1 s, a shot less than 0.23 s after the last one continues the burst.
    _burst = now - _lastShot < cooldown * 1.8f + 0.05f ? _burst + 1 : 0;
    _lastShot = now;
    _springs.Shot(rig.Kick, rig.Rise, stats.RecoilUp, aiming, Rand::Range(-1.0f, 1.0f), Rand::Range(-1.0f, 1.0f));
    const AimKick kick = Weapons::RecoilKick(stats, _burst, Rand::Range(-1.0f, 1.0f), aiming, crouched);
    _recoverLeft = 0.0f;
    _burstClimb += kick.Up;
    _pendingAim += Vector2{kick.Up, kick.Side};
}

void GunKick::Step(float dt, float cooldown, float now) {
    _springs.Step(dt);
    if (_burstClimb > 0.0f && now - _lastShot > std::max(cooldown * 1.6f, 0.15f)) {
        // A climb of 10 degrees gives back 5.5.
        _recoverLeft = _burstClimb * RecoilRecovery;
        _burstClimb = 0.0f;
    }
    if (_recoverLeft > 0.001f) {
        const float back = _recoverLeft * ViewMotion::DampWeight(7.0f, dt);
        _recoverLeft -= back;
        _pendingAim.X -= back;
    }
}

Vector2 GunKick::TakeAimKick(float dt) {
    const Vector2 due = _pendingAim * ViewMotion::DampWeight(28.0f, dt);
    _pendingAim -= due;
    return due;
}

}  // namespace OstrelKethra::Client
