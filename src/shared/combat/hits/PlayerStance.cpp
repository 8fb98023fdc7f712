/*
 * Turns what a player is doing into a base pose, a hold and a leg direction, with each function
 * depending on its arguments alone. `FeetYawOf` takes the pose and hold that `BaseOf` and `HoldOf`
 * produce. A standing aim gets a fixed offset there; a moving body takes the bend from `HipYaw`,
 * faded in with speed.
 */
#include "shared/combat/hits/PlayerStance.h"

#include <cmath>

#include "shared/combat/Degrees.h"

namespace OstrelKethra::Shared::PlayerHits {
namespace {

constexpr float HipTurnSpeedRange = 0.6f;  // Above `WalkFrom`, over which the hips take up their turn.

bool Aimed(HitHold hold) {
    return hold == HitHold::LongGunAim || hold == HitHold::HandgunAim || hold == HitHold::BowAim;
}

bool TurnsHips(HitBase base) {
    return base == HitBase::Walk || base == HitBase::Run || base == HitBase::CrouchWalk || base == HitBase::Hurt;
}

// The hips follow up to their limit, then come back to the aim for a plain side-step.
float Fold(float angle, float limit) {
    // With a limit of 65, an angle of 65 gives 65, 77.5 gives 32.5 and 90 gives 0. The limit has
    // to stay below 90, or the division breaks down.
    return angle <= limit ? angle : limit * Clamp01((90.0f - angle) / (90.0f - limit));
}

// Takes the angle away from straight backwards. Between one and two bands it climbs at double rate
// to catch up with `Fold`: 8 gives 0, 12 gives 8 and 16 gives 16, so there is no jump as long as
// the limit is at least 16.
float Back(float offBackwards, float limit) {
    if (offBackwards <= BackBand) return 0.0f;
    return offBackwards <= 2.0f * BackBand ? (offBackwards - BackBand) * 2.0f : Fold(offBackwards, limit);
}

}  // namespace

// The order of the tests is the priority: a seat beats swimming, and swimming beats being knocked
// down. A wounded player on foot who is not crouching gets `Hurt` at any speed, even standing
// still.
HitBase BaseOf(bool crouched, bool swimming, float speed, int seat, bool wounded, bool knocked) {
    if (seat >= 0) return seat == 0 ? HitBase::Drive : HitBase::Sit;
    if (swimming) return speed > WalkFrom ? HitBase::SwimStroke : HitBase::Swim;
    if (knocked) return HitBase::Knocked;
    if (crouched) return speed > CrouchMoveFrom ? HitBase::CrouchWalk : HitBase::Crouch;
    if (wounded) return HitBase::Hurt;
    if (speed > RunFrom) return HitBase::Run;
    return speed > WalkFrom ? HitBase::Walk : HitBase::Stand;
}

HitHold HoldOf(ItemId item, bool aiming) {
    using enum ItemId;
    switch (item) {
        case Crossbow:
        case Rifle:
        case Smg:
        case AssaultRifle:
        case MachineGun:
        case PipeGun:
        case RocketLauncher:
        case DrumSmg: return aiming ? HitHold::LongGunAim : HitHold::LongGun;
        case Pistol:
        case HeavyPistol:
        case PipeShotgun: return aiming ? HitHold::HandgunAim : HitHold::Handgun;
        case Bow: return aiming ? HitHold::BowAim : HitHold::Bow;
        case Hatchet:
        case Pickaxe:
        case Spear:
        case MetalHatchet:
        case MetalPickaxe:
        case Hammer:
        case IronSpear:
        case StoneHatchet:
        case HeavyAxe:
        case StoneCrusher:
        case Chainsaw: return HitHold::TwoHand;
        // Relies on the order of `ItemId`: an unlisted item counts as one-handed below `FlareGun`
        // and as unarmed from there on, so where a new item is placed in the enum decides its
        // hold.
        default: return item == None || item >= FlareGun ? HitHold::Unarmed : HitHold::OneHand;
    }
}

float FeetYawOf(float aimYaw, float velocityX, float velocityZ, HitBase base, HitHold hold) {
    if (base == HitBase::Stand && hold == HitHold::LongGunAim) return aimYaw + StanceLong;
    if (base == HitBase::Stand && hold == HitHold::HandgunAim) return aimYaw + StancePistol;

    const float speed = std::sqrt(velocityX * velocityX + velocityZ * velocityZ);
    // `Hurt` also covers a player who stands still, so the speed test is needed besides the pose
    // test.
    if (!TurnsHips(base) || speed <= WalkFrom || RifleClips(hold)) return aimYaw;
    const float heading = Degrees::FromRadians(std::atan2(velocityX, velocityZ));
    // The bend fades in between 0.6 and 1.2 m/s, so the legs do not snap round at the first step.
    // Travelling 45 degrees off the aim at 0.9 m/s gives 45 * 0.5 = 22.5 degrees. The sum is not
    // wrapped to one turn.
    return HipYaw(Degrees::DeltaAngle(aimYaw, heading), Aimed(hold)) * Clamp01((speed - WalkFrom) / HipTurnSpeedRange) +
           aimYaw;
}

float HipYaw(float travelYaw, bool aimed) {
    const float limit = aimed ? HipYawMaxAimed : HipYawMax;
    const float side = travelYaw < 0.0f ? -1.0f : 1.0f;
    const float angle = std::abs(travelYaw);
    // Past 90 degrees the legs walk backwards, so they line up with the opposite of the travel and
    // the sign flips: 150 becomes -30. Both branches give 0 at exactly 90, so they meet there.
    return angle <= 90.0f ? side * Fold(angle, limit) : -side * Back(180.0f - angle, limit);
}

}  // namespace OstrelKethra::Shared::PlayerHits
