/*
 * Decides what an auto-turret shoots at, turns its aim and works out its shots, holding no state
 * between calls. The angles from AimAt can be tested with InCone or limited with ClampToCone, and
 * Traverse moves the caller's aim towards such angles step by step. Yaw differences go through
 * DeltaAngle, so crossing from 359 to 0 needs no special case.
 */
#include "shared/defenders/TurretRules.h"

#include "base/Math.h"
#include "shared/combat/Degrees.h"
#include "shared/combat/Weapons.h"
#include "shared/combat/animals/Animals.h"
#include "shared/world/building/Structure.h"
#include "shared/world/collision/Aim.h"

namespace OstrelKethra::Shared::TurretRules {
namespace {

float Limit(float value, float magnitude) {
    return Clamp(value, -magnitude, magnitude);
}

}  // namespace

// Peaceful mode spares strangers until they are hostile; the other relations are spared even when
// hostile.
bool ShootsPlayer(TurretRelation relation, bool hostile, std::uint8_t settings) {
    return relation == TurretRelation::Stranger && (!Peaceful(settings) || hostile);
}

bool ShootsAnimal(AnimalKind kind, bool dead, std::uint8_t settings) {
    return !dead && Animals(settings) && Shared::Animals::Get(kind).Temper != Temper::Skittish;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which the last line turns into 20. fmod keeps the
    // sign of its input, so both ends need folding.
    const float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) return turn - 360.0f;
    return turn <= -180.0f ? turn + 360.0f : turn;
}

float Wrap(float yaw) {
    const float remainder = std::fmod(yaw, 360.0f);
    return remainder < 0.0f ? remainder + 360.0f : remainder;
}

Angles AimAt(Vec3 origin, Vec3 target) {
    const Vec3 offset = target - origin;
    const float flatDistance = std::sqrt(Square(offset.X) + Square(offset.Z));
    // Pitch is negated because it counts downwards, while atan2 gives a positive angle for a
    // target above.
    return {Degrees::FromRadians(std::atan2(offset.X, offset.Z)),
            -Degrees::FromRadians(std::atan2(offset.Y, flatDistance))};
}

bool InCone(float facingYaw, float yaw, float pitch) {
    return std::abs(DeltaAngle(facingYaw, yaw)) <= YawLimit && pitch >= -PitchUp && pitch <= PitchDown;
}

Angles ClampToCone(float facingYaw, Angles aim) {
    return {Wrap(facingYaw + Limit(DeltaAngle(facingYaw, aim.Yaw), YawLimit)), Clamp(aim.Pitch, -PitchUp, PitchDown)};
}

bool Traverse(Angles& aim, Angles wanted, float dt, float yawRate, float pitchRate) {
    // At 140 degrees per second, a step of 0.05 s turns at most 7 degrees. The cone is not checked
    // here, so a caller that needs it has to limit the wanted angles first.
    aim.Yaw = Wrap(aim.Yaw + Limit(DeltaAngle(aim.Yaw, wanted.Yaw), yawRate * dt));
    aim.Pitch += Limit(wanted.Pitch - aim.Pitch, pitchRate * dt);
    return std::abs(DeltaAngle(aim.Yaw, wanted.Yaw)) <= FireTolerance &&
           std::abs(wanted.Pitch - aim.Pitch) <= FireTolerance;
}

Vec3 Pivot(const Structure& turret) {
    return {turret.X, turret.Y + PivotHeight, turret.Z};
}

Vec3 Muzzle(const Structure& turret, float yaw, float pitch) {
    return Pivot(turret) + Aim::Direction(yaw, pitch) * MuzzleLength;
}

float Spread(float distance, bool targetMoving, float trackedSeconds) {
    // Freshness fades in a straight line: after 0.6 s half of SpreadFresh, 0.75, is left, and
    // after 1.2 s none.
    const float freshness = Clamp01(1.0f - trackedSeconds / SettleSeconds);
    return SpreadBase + SpreadPerMetre * distance + (targetMoving ? SpreadMoving : 0.0f) + SpreadFresh * freshness;
}

float BulletDamageTaken(const ItemDef& item, const WeaponStats& weapon, float distance) {
    return Weapons::BulletDamage(item, weapon, distance, false) * BulletDamageShare;
}

float ShotInterval() {
    return Weapons::Get(Weapon)->Cooldown();
}

}  // namespace OstrelKethra::Shared::TurretRules
