/*
 * Turns a species' definition into the figures that the rest of the game asks for: how far it sees
 * and hears, how fast it runs, how big and heavy its body is, and what a tool gets from its
 * corpse. The functions keep no state. Sight is a product of shares, hearing is a table looked up
 * by noise level, and the ray test hands over to the hit model.
 */
#include "shared/combat/animals/Animals.h"

#include <cmath>

#include "base/Math.h"
#include "shared/combat/hits/AnimalHits.h"
#include "shared/core/GameConfig.h"

namespace OstrelKethra::Shared::Animals {
namespace {

constexpr float Dawn = 0.24f;
constexpr float Dusk = 0.76f;

constexpr float StandingGrassCover = 0.25f;  // Of the cover that grass gives a crouched player.
constexpr float SightPastTree = 0.8f;
constexpr float SightPastBush = 0.6f;
constexpr int MaxTrees = 8;
constexpr int MaxBushes = 6;

constexpr float SilentBelow = 0.6f;
constexpr float SprintAbove = 5.3f;
constexpr float NightHearing = 1.1f;
// HearRange uses these values as indices into its table, so the two orders must match.
enum Noise { Silent, Creeping, Walking, Sprinting };

constexpr float SolidMargin = 0.04f;
// The two cylinders stay close enough that a player cannot squeeze in between.
constexpr float SqueezeMargin = 0.06f;

constexpr float RayRange = 1000.0f;

}  // namespace

// Night wraps around the day's end, hence the two tests joined by or. Dawn and Dusk themselves
// count as day.
bool IsNight(float dayFraction) {
    return dayFraction < Dawn || dayFraction > Dusk;
}

float SightRange(const AnimalDef& animal, const Concealment& player) {
    float range = animal.Sight;
    if (player.Night) range *= animal.NightSight;
    if (player.Forest) range *= animal.ForestSight;

    const float grass = Clamp01(player.Grass);
    if (player.Crouched) {
        // Full grass cuts the range to the GrassSight share, and thinner grass cuts it less: with
        // GrassSight 0.4 and grass 0.5 the factor is 1 - 0.5 * 0.6 = 0.7.
        range = range * animal.CrouchSight * (1.0f - grass * (1.0f - animal.GrassSight));
    } else {
        // A quarter of the crouched cut: the same grass gives 1 - 0.5 * 0.6 * 0.25 = 0.925.
        range *= grass * ((1.0f - animal.GrassSight) * -StandingGrassCover) + 1.0f;
    }
    if (player.Still) range *= animal.StillSight;

    // Each tree in between leaves 0.8 of the range, so two leave 0.64. From the eighth on, more
    // trees hide nothing further.
    const float pastTrees = std::pow(SightPastTree, static_cast<float>(Min(player.Trees, MaxTrees)));
    const float pastBushes = std::pow(SightPastBush, static_cast<float>(Min(player.Bushes, MaxBushes)));
    return range * (pastTrees * pastBushes);
}

int NoiseLevel(float speed, bool crouched) {
    // Tested before the crouch, so a player who hardly moves is silent in either stance.
    if (speed < SilentBelow) return Silent;
    if (crouched) return Creeping;
    return speed > SprintAbove ? Sprinting : Walking;
}

float HearRange(const AnimalDef& animal, float speed, bool crouched, bool night) {
    const float rangeByNoise[] = {0.0f, animal.HearCrouch, animal.HearWalk, animal.Hearing};
    return rangeByNoise[NoiseLevel(speed, crouched)] * (night ? NightHearing : 1.0f);
}

// An upper bound only while the definition's sight shares stay at or below 1 and its crouch and
// walk hearing do not exceed Hearing.
float SenseReach(const AnimalDef& animal) {
    return Max(animal.Sight, animal.Hearing * NightHearing);
}

float RunPace(const AnimalDef& animal, float staminaLeft) {
    return staminaLeft > 0.0f ? animal.RunSpeed : animal.TiredSpeed;
}

float SolidRadius(const AnimalDef& animal) {
    return animal.Width * 0.5f + SolidMargin;
}

float SolidOffset(const AnimalDef& animal) {
    const float radius = SolidRadius(animal);
    // The first limit keeps the cylinders within the body's length. The second keeps the gap
    // between them, twice the offset less twice the radius, 0.12 narrower than the player's
    // diameter. A body too short for two gets offset 0, and the cylinders coincide.
    return Max(0.0f, Min(animal.Length * 0.5f - radius, (radius + GameConfig::PlayerRadius) - SqueezeMargin));
}

float Mass(const AnimalDef& animal) {
    switch (animal.Kind) {
        case AnimalKind::Boar: return 120.0f;
        case AnimalKind::Deer: return 90.0f;
        case AnimalKind::Wolf: return 45.0f;
        default: return 300.0f;
    }
}

std::optional<float> RayHit(AnimalKind kind, bool dead, Vec3 position, float yawDeg, Vec3 origin, Vec3 direction) {
    const AnimalBody body{
        .Kind = kind, .Pose = dead ? AnimalPose::Lying : AnimalPose::Standing, .Root = position, .Yaw = yawDeg};
    // Scale 1 together with the body's default id and sex leaves out the size of the single
    // animal.
    const std::optional<BodyHit> hit = AnimalHits::RayScaled(body, 1.0f, {origin, direction, RayRange});
    return hit ? std::optional(hit->Distance) : std::nullopt;
}

float HarvestEfficiency(ItemId tool) {
    using enum ItemId;
    switch (tool) {
        case BoneKnife: return 1.0f;
        case Machete:
        case Katana:
        case Sword: return 0.9f;
        case Hatchet:
        case MetalHatchet:
        case HeavyAxe:
        case Chainsaw: return 0.85f;
        case StoneHatchet: return 0.6f;
        case Rock: return 0.45f;
        case Pickaxe:
        case MetalPickaxe:
        case Spear:
        case IronSpear:
        case Club:
        case BoneClub:
        case StoneCrusher: return 0.3f;
        default: return 0.0f;
    }
}

float HarvestPower(ItemId tool) {
    using enum ItemId;
    switch (tool) {
        case Rock: return 15.0f;
        case Hatchet:
        case MetalHatchet:
        case Machete:
        case BoneKnife:
        case Katana:
        case Sword:
        case HeavyAxe: return 30.0f;
        // A tool without a figure of its own, such as the stone hatchet, still works at 12 if it
        // has any efficiency.
        default: return HarvestEfficiency(tool) > 0.0f ? 12.0f : 0.0f;
    }
}

int Yield(int full, float efficiency) {
    // Rounds to the nearest whole, but a tool that works at all gets at least 1, even from a full
    // yield of 0.
    return efficiency <= 0.0f ? 0 : Max(1, FloorToInt(static_cast<float>(full) * efficiency + 0.5f));
}

}  // namespace OstrelKethra::Shared::Animals
