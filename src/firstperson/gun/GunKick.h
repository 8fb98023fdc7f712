// The recoil of the own gun: the springs that move the gun and the camera, and the aim kick that turns the view, with
// bursts counted and most of a burst's climb given back after it. Seconds of the engine clock.
#pragma once

#include "platform/math/Vector2.h"
#include "shared/combat/ViewRecoil.h"
#include "shared/combat/Weapons.h"
#include "weapons/WeaponRig.h"

namespace OstrelKethra::Client {

class GunKick {
public:
    static constexpr float RecoilRecovery = 0.55f;  // Of a burst's climb, given back after it.

    void Shot(const WeaponRig& rig, const WeaponStats& stats, bool aiming, bool crouched, float now);
    void DryFire(const WeaponRig& rig) { _springs.DryFire(rig.Rise); }
    // The springs, then the end of a burst and its recovery.
    void Step(float dt, float cooldown, float now);
    // The aim kick due this frame, in degrees: x pitch up, y yaw right.
    Vector2 TakeAimKick(float dt);

    const ViewRecoil& Springs() const { return _springs; }
    float LastShot() const { return _lastShot; }
    int Burst() const { return _burst; }

private:
    ViewRecoil _springs;
    int _burst = 0;  // Of the shot in the running burst, from 0.
    float _lastShot = -10.0f;
    Vector2 _pendingAim;
    float _burstClimb = 0.0f;
    float _recoverLeft = 0.0f;
};

}  // namespace OstrelKethra::Client
