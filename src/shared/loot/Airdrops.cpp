/*
 * Chooses where a supply crate comes down, plans a flight that puts it there and fills it with
 * loot. Plan works back from the target: Drift runs StepCrate until the crate has fallen far
 * enough, and the distance found sets the release point. Release gives the crate the same forward
 * speed that Drift assumes, so the two must change together. Random choices draw from the caller's
 * SeededRandom, so adding or reordering draws changes the results that follow.
 */
#include "shared/loot/Airdrops.h"

#include "base/Math.h"
#include "shared/combat/Degrees.h"
#include "shared/combat/Weapons.h"
#include "shared/core/ItemStack.h"
#include "shared/core/Items.h"
#include "shared/loot/Flares.h"
#include "shared/world/SeededRandom.h"
#include "shared/world/building/Structure.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::Airdrops {
namespace {

constexpr float Gravity = 9.81f;
constexpr float ReleaseAltitude = Altitude - RampDrop;
constexpr float MinFallHeight = 10.0f;
constexpr float FallStep = 0.05f;
constexpr int MaxFallSteps = 20000;

constexpr float MaxSpotCoordinate = 380.0f;
constexpr float MinSpotHeight = 0.8f;
constexpr float MaxSpotSlopeSq = 0.36f;

// The search near a point tries the scatter circle first, then ever wider rings.
constexpr int TriesPerStage = 20;
constexpr float FirstRing = 20.0f, RingGrowth = 3.0f;

constexpr int RandomTries = 200;
constexpr float RandomHalfSize = 320.0f;

float NextFraction(SeededRandom& random) {
    return static_cast<float>(random.NextUnit());
}

}  // namespace

bool Falling(const Structure& crate) {
    return (crate.Lock & LockFalling) != 0;
}
bool Smoking(const Structure& crate) {
    return (crate.Lock & LockSmoke) != 0;
}

void StepCrate(CrateFall& fall, float dt) {
    fall.T += dt;
    if (fall.T >= ChuteDelay) fall.Chute = true;
    // The exponential ties the slowing to elapsed time, so two half steps damp as much as one
    // whole step.
    const float damping = std::exp(-(fall.Chute ? DragChute : DragFree) * dt);
    // Under the chute the fall speed closes on 5.5 from above or below; a step of 0.05 s covers 1
    // - exp(-0.08), about 7.7 % of the gap.
    const float lift = fall.Chute ? (1.0f - std::exp(-ChuteBrake * dt)) * (-ChuteSpeed - fall.Vel.Y) : -Gravity * dt;
    fall.Vel = {damping * fall.Vel.X, fall.Vel.Y + lift, damping * fall.Vel.Z};
    fall.Pos += fall.Vel * dt;
}

FallDrift Drift(float planeSpeed, float height) {
    CrateFall fall;
    fall.Vel.Z = planeSpeed * Carry;
    int steps = 0;
    // The crate starts at the origin moving along Z, so Z is the drift and Y the height lost. The
    // step cap ends the loop after 1000 s of fall, and a height of zero or less gives zero for
    // both results.
    for (; fall.Pos.Y > -height && steps < MaxFallSteps; ++steps) StepCrate(fall, FallStep);
    return {fall.Pos.Z, static_cast<float>(steps) * FallStep};
}

PlanePath Plan(float targetX, float targetZ, float groundY, float headingDegrees) {
    const Vec3 heading = Degrees::Facing(headingDegrees);
    const float drift = Drift(PlaneSpeed, Max(MinFallHeight, ReleaseAltitude - groundY)).Distance;
    const Vec3 releasePoint = Vec3(targetX, 0.0f, targetZ) - heading * drift;
    // The start lies 62 * 20 = 1240 m before the release point, which is Approach seconds of
    // flight at PlaneSpeed.
    const Vec3 start = releasePoint - heading * (PlaneSpeed * Approach);
    return {start.X, start.Z, heading.X, heading.Z, Altitude, PlaneSpeed, Approach, Approach + Departure};
}

CrateFall Release(const PlanePath& path) {
    return {path.At(path.DropAt) - Vec3::Up * RampDrop, path.Velocity() * Carry};
}

float FlareToLanding(float groundY) {
    return Drift(PlaneSpeed, ReleaseAltitude - groundY).Seconds + (Flares::CallDelay + Approach);
}

float NextRandomDelay(SeededRandom& random, const AirdropConfig& config) {
    const float shortest = Max(1.0f, config.RandomMinMinutes);
    // A maximum below the minimum is raised to it: 40 and 30 give exactly 40 minutes, returned as
    // 2400 s.
    const float longest = Max(shortest, config.RandomMaxMinutes);
    return (shortest + (longest - shortest) * NextFraction(random)) * 60.0f;
}

bool GoodSpot(const HeightField& field, float x, float z) {
    // The test is negated so that NaN, for which these comparisons are false, is refused too.
    if (!(std::abs(x) <= MaxSpotCoordinate && std::abs(z) <= MaxSpotCoordinate)) return false;
    return field.Sample(x, z) >= MinSpotHeight && field.Gradient(x, z).LengthSq() < MaxSpotSlopeSq;
}

Spot NearSpot(const HeightField& field, SeededRandom& random, float x, float z) {
    for (int attempt = 0; attempt < 2 * TriesPerStage; ++attempt) {
        // The square root spreads points evenly over the circle instead of crowding its centre.
        // The rings then run from radius 20 on attempt 20 to 77 on attempt 39.
        const float radius = attempt < TriesPerStage
                                 ? std::sqrt(NextFraction(random)) * Scatter
                                 : FirstRing + static_cast<float>(attempt - TriesPerStage) * RingGrowth;
        const float angle = NextFraction(random) * Pi * 2.0f;
        const Spot spot{x + radius * std::sin(angle), z + radius * std::cos(angle)};
        if (GoodSpot(field, spot.X, spot.Z)) return spot;
    }
    return {x, z};
}

std::optional<Spot> RandomSpot(const HeightField& field, SeededRandom& random) {
    for (int attempt = 0; attempt < RandomTries; ++attempt) {
        const Spot spot{random.NextSigned() * RandomHalfSize, random.NextSigned() * RandomHalfSize};
        if (GoodSpot(field, spot.X, spot.Z)) return spot;
    }
    return std::nullopt;
}

std::vector<ItemStack> Roll(SeededRandom& random) {
    const std::vector<ItemStack> guns = Guns().Roll(random);
    std::vector<ItemStack> stacks = guns;
    for (const ItemStack& gun : guns) {
        const ItemId ammo = Items::Get(gun.Item).Ammo;
        if (ammo == ItemId::None) continue;
        // A magazine size below 1 counts as 1. A magazine of 30 times 2 gives 60 rounds, which the
        // next line cuts to one full stack if the ammunition stacks to fewer.
        const int rounds = Max(1, Weapons::MagSize(gun.Item)) * random.NextBetween(1, 3);
        stacks.push_back({ammo, Min(Items::Get(ammo).Stack, rounds)});
    }
    for (const ItemStack& stack : Table().Roll(random)) stacks.push_back(stack);
    return stacks;
}

}  // namespace OstrelKethra::Shared::Airdrops
