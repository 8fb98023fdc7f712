/*
 * Turns the closing speed of a hit into velocity changes, times and damage. Throws and recoils
 * start from the momentum in `Exchange`, times come from `Lasting` and damage from `Harm`, each
 * with its own constants per kind of victim. `Feed` hands a change to a vehicle in equal parts:
 * `Add` queues it, and each `Apply` spends one tick of it and jolts the body.
 */
#include "shared/vehicles/VehicleImpacts.h"

#include <cmath>

#include "shared/vehicles/SimMath.h"

namespace OstrelKethra::Shared::VehicleImpacts {
namespace {

using VehicleSim::Horizontal;
using VehicleSim::Limit;

// Between these closing speeds a bounce dies down and a knock-down grows to its worst.
constexpr float BouncyUpTo = 3.0f;
constexpr float SpeedRange = 12.0f;
constexpr float ShockFromSpeed = 2.5f;
constexpr float ShockSpeedRange = 6.5f;

constexpr float TipPerShove = 0.62f;
constexpr float MaxTippingShove = 9.0f;

constexpr float NudgeKnock = 0.6f;  // Of the closing speed.
constexpr float NudgeRecoil = 0.3f;
constexpr float PersonKnockMin = 1.2f;

constexpr float LightestAnimal = 30.0f;
constexpr float AverageAnimal = 90.0f;  // Goes down at `KnockdownSpeed`.
constexpr float SlowestLimp = 0.3f;

// 0 up to 3 m/s and 1 from 15 m/s. At 9 m/s it is 0.5, which gives a car restitution of 0.08.
float Hardness(float closing) {
    return Clamp01((closing - BouncyUpTo) / SpeedRange);
}

// `least` seconds, and up to `mostExtra` more for a faster hit.
float Lasting(float closing, float least, float perSpeed, float mostExtra) {
    // The lower clamp keeps a hit below `KnockdownSpeed` at `least`. A person hit at 10 m/s stays
    // down for 1.35 + 6 * 0.03 = 1.53 seconds.
    return least + Clamp((closing - KnockdownSpeed) * perSpeed, 0.0f, mostExtra);
}

// Nothing up to `HurtSpeed`, then it grows from zero without a jump. A person hit at 10 m/s has an
// excess of 4 and takes 2.5 * 4 + 0.25 * 16 = 14.
float Harm(float closing, float linear, float quadratic) {
    const float excess = closing - HurtSpeed;
    return excess > 0.0f ? linear * excess + quadratic * Square(excess) : 0.0f;
}

float Recoil(float vehicleMass, float bodyMass, float closing) {
    return Exchange(vehicleMass, bodyMass, closing) / vehicleMass * (closing < NudgeSpeed ? NudgeRecoil : 1.0f);
}

}  // namespace

void Feed::Add(Vec3 velocityChange, Vec3 spinChange) {
    // The unfed rest is `PerTick` times the ticks left, so overlapping hits lose nothing. With 2
    // ticks of 1 m/s left, a new 4 m/s makes (4 + 2) / 3 = 2 m/s for each of 3 ticks.
    PerTick = (velocityChange + PerTick * static_cast<float>(Ticks)) / FeedTicks;
    SpinPerTick = (spinChange + SpinPerTick * static_cast<float>(Ticks)) / FeedTicks;
    Ticks = FeedTicks;
}

void Feed::Apply(VehicleState& state) {
    if (Ticks < 1) return;
    state.Vel += PerTick;
    state.AngVel += SpinPerTick;
    Bump(state, PerTick);
    // Scaled back to the whole change, because a single tick's third would understate the shock.
    // `Max` keeps a weaker hit from lowering a stronger shock.
    state.Shock = Max(state.Shock, ShockFrom(Horizontal(PerTick).Length() * FeedTicks));
    if (--Ticks == 0) *this = {};
}

float CarRestitution(float closing) {
    return 0.12f - 0.08f * Hardness(closing);
}

float WallRestitution(float approach) {
    return 0.14f - 0.09f * Hardness(approach);
}

float ShockFrom(float velocityChange) {
    return Clamp01((velocityChange - ShockFromSpeed) / ShockSpeedRange);
}

void Bump(VehicleState& state, Vec3 velocityChange) {
    const Vec3 kick = Horizontal(velocityChange);
    const Vec3 forward = state.Rot.Forward();
    const Vec3 right = state.Rot.Right();
    state.AngVel += forward * (RollPerDv * Vec3::Dot(kick, right)) + right * (-PitchPerDv * Vec3::Dot(kick, forward));
    state.Vel.Y -= SquatPerDv * kick.Length();
}

Kick Struck(const VehicleState& state, const VehicleDef& def, Vec3 impulse, Vec3 point) {
    // Only the yaw part of the torque is kept, so the height of the hit point cannot roll or pitch
    // the vehicle. The roll comes from the tipping term below.
    const Vec3 yawTorque(0.0f, Vec3::Cross(point - state.Pos, impulse).Y, 0.0f);
    Kick kick{impulse / def.Mass, VehicleSim::InvInertia(state, def, yawTorque) * SpinShare};
    // Limited before the tipping roll is added, so the cap applies to the yaw kick alone.
    kick.Spin.Y = Limit(kick.Spin.Y, MaxSpinKick);
    const float sideways = Vec3::Dot(Horizontal(kick.Velocity), state.Rot.Right());
    kick.Spin += state.Rot.Forward() * (-TipPerShove * Limit(sideways, MaxTippingShove));
    return kick;
}

float Reduced(float mass, float otherMass) {
    // Near the lighter mass when the other is much heavier: 1200 and 80 give 75.
    return mass * otherMass / (mass + otherMass);
}

float Exchange(float vehicleMass, float bodyMass, float closing) {
    // Bodies that are moving apart have a negative closing speed and exchange nothing.
    return Reduced(vehicleMass, bodyMass) * Max(0.0f, closing) * (1.0f + Restitution);
}

float PersonKnock(float vehicleMass, float closing) {
    if (closing < NudgeSpeed) return Max(0.0f, closing) * NudgeKnock;
    // The minimum equals the nudge formula at `NudgeSpeed`, 2 * 0.6 = 1.2, so the throw does not
    // drop where the formulas meet. Without it, a 1200 kg vehicle at 2 m/s would throw at only
    // about 0.89.
    return Clamp(Exchange(vehicleMass, PersonMass, closing) / PersonMass * PersonGive, PersonKnockMin, PersonKnockMax);
}

float AnimalKnock(float vehicleMass, float bodyMass, float closing) {
    if (closing < NudgeSpeed) return closing * NudgeKnock;
    return Min(Exchange(vehicleMass, bodyMass, closing) / bodyMass * AnimalGive, AnimalKnockMax);
}

float PersonRecoil(float vehicleMass, float closing) {
    return Recoil(vehicleMass, PersonMass, closing);
}

Vec3 PersonRecoilDv(float vehicleMass, float closing, Vec3 normal) {
    return RecoilDv(vehicleMass, PersonMass, closing, normal);
}

Vec3 RecoilDv(float vehicleMass, float bodyMass, float closing, Vec3 normal) {
    return Horizontal(-normal * Recoil(vehicleMass, bodyMass, closing));
}

float KnockSeverity(float closing) {
    return Clamp01((closing - KnockdownSpeed) / SpeedRange);
}

float KnockdownSeconds(float closing) {
    return Lasting(closing, 1.35f, 0.03f, 0.45f);
}

float AnimalKnockdownSpeed(float mass) {
    // Grows with the root of the mass: 90 kg goes down at 4 m/s and 360 kg at 8. Below 30 kg it
    // stays at about 2.3.
    return KnockdownSpeed * std::sqrt(Max(mass, LightestAnimal) / AverageAnimal);
}

float AnimalKnockdownSeconds(float closing) {
    return Lasting(closing, 1.9f, 0.13f, 1.6f);
}

float AnimalGetUpSeconds(float closing) {
    return Lasting(closing, 1.5f, 0.09f, 1.1f);
}

float AnimalLimpSeconds(float closing) {
    return Lasting(closing, 3.5f, 0.35f, 3.5f);
}

float LimpPace(float progress) {
    // Starts at 0.3 and ends at 1, recovering slowly at first: a quarter through the limp it is
    // 0.125 * 0.7 + 0.3, about 0.39.
    return std::pow(Clamp01(progress), 1.5f) * (1.0f - SlowestLimp) + SlowestLimp;
}

float PersonDamage(float closing) {
    return Harm(closing, 2.5f, 0.25f);
}

float AnimalDamage(float closing) {
    return Harm(closing, 3.0f, 0.4f);
}

float VehicleDamage(float closing) {
    return Harm(closing, 10.0f, 0.0f);
}

}  // namespace OstrelKethra::Shared::VehicleImpacts
