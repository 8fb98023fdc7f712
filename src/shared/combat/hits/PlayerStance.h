// From what a player is doing to the fields of a `HitBody`: the base pose, the hold and where the legs point.
#pragma once

#include "shared/combat/hits/HitBody.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared::PlayerHits {

// Speeds, m/s.
inline constexpr float WalkFrom = 0.6f;
inline constexpr float RunFrom = 2.6f;
inline constexpr float CrouchMoveFrom = 0.4f;

// Degrees between the legs and the aim.
inline constexpr float StanceLong = 40.0f;
inline constexpr float StancePistol = 12.0f;
inline constexpr float HipYawMax = 65.0f;
inline constexpr float HipYawMaxAimed = 50.0f;
inline constexpr float BackBand = 8.0f;  // This close to straight backwards, the hips do not turn.

// `seat` is -1 on foot and 0 for the driver.
HitBase BaseOf(bool crouched, bool swimming, float speed, int seat, bool wounded, bool knocked);
HitHold HoldOf(ItemId item, bool aiming);

constexpr bool RifleClips(HitHold hold) {
    return hold == HitHold::LongGun || hold == HitHold::LongGunAim;
}

constexpr bool Seated(HitBase base) {
    return base == HitBase::Sit || base == HitBase::Drive;
}

constexpr bool Swimming(HitBase base) {
    return base == HitBase::Swim || base == HitBase::SwimStroke;
}

// Whether the upper body follows the aim's pitch.
constexpr bool Pitched(HitBase base) {
    return !Swimming(base) && !Seated(base) && base != HitBase::Knocked;
}

// Whether the pose has a walk cycle.
constexpr bool Moving(HitBase base) {
    return base == HitBase::Walk || base == HitBase::Run || base == HitBase::CrouchWalk || base == HitBase::SwimStroke;
}

float FeetYawOf(float aimYaw, float velocityX, float velocityZ, HitBase base, HitHold hold);
// How far the hips turn when travelling `travelYaw` degrees off the aim.
float HipYaw(float travelYaw, bool aimed);

}  // namespace OstrelKethra::Shared::PlayerHits
