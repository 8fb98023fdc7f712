/*
 * Finds places for ponds on the raw terrain, shapes the ground around them and answers questions
 * about water. Place comes first and yields the ponds; Carve then adjusts a given height for them,
 * and the ray and feet tests compare the field's ground with the water levels. Place works from
 * uncarved heights, since the rims that Carve cuts to are derived from them.
 */
#include "shared/world/terrain/FreshWater.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "shared/core/GameConfig.h"
#include "shared/world/SeededRandom.h"
#include "shared/world/terrain/HeightField.h"
#include "shared/world/terrain/ValueNoise.h"

namespace OstrelKethra::Shared::FreshWater {
namespace {

constexpr int MaxTries = 900;
constexpr float InlandShare = 0.7f;
constexpr float LowestSite = 5.0f;
constexpr float HighestSite = 28.0f;
constexpr float SmallestRadius = 9.0f;
constexpr float RadiusSpread = 7.0f;
constexpr float PondSpacing = 110.0f;
constexpr int SurveyBearings = 20;
constexpr float MaxRelief = 3.2f;
constexpr float RimDrop = 0.15f;

constexpr float LookingDown = -0.01f;
constexpr float SightStep = 0.25f;
constexpr float LongestSight = 8192.0f;  // Ends the march of an endless ray.
constexpr float WetFeetSlack = 0.05f;

// The lowest point of a site's rim, or nothing when the site is too uneven to hold a pond.
std::optional<float> SurveyRim(const TerrainFunction& raw, float x, float z, float radius, float centreHeight) {
    float lowestRim = MaxFloat;
    HeightRange relief{centreHeight, centreHeight};
    for (int bearing = 0; bearing < SurveyBearings; ++bearing) {
        const float angle = ((static_cast<float>(bearing) * Pi) * 2.0f) / SurveyBearings;
        const PlanVec outward{radius * std::sin(angle), radius * std::cos(angle)};
        // Three rings: the rim, the outer edge of the bank and halfway in. All count for the
        // relief, but only the first for the height of the pond.
        const float rim = raw(x + outward.X, z + outward.Z);
        const float bank = raw(x + outward.X * BankReach, z + outward.Z * BankReach);
        const float bowl = raw(x + outward.X * 0.5f, z + outward.Z * 0.5f);
        lowestRim = Min(lowestRim, rim);
        relief = {std::min({relief.Min, rim, bank, bowl}), std::max({relief.Max, rim, bank, bowl})};
    }
    if (relief.Max - relief.Min > MaxRelief) return std::nullopt;
    return lowestRim;
}

bool TerrainHides(const HeightField& field, Vec3 origin, Vec3 direction, float distance) {
    // Starts at the origin, so a ray that begins below ground is hidden at once. The cap allows at
    // most 8192 / 0.25 = 32768 samples.
    for (float along = 0.0f; along < Min(distance, LongestSight); along += SightStep) {
        const Vec3 point = origin + direction * along;
        if (point.Y < field.Sample(point.X, point.Z)) return true;
    }
    return false;
}

}  // namespace

std::vector<Pond> Place(int32_t seed, const TerrainFunction& raw) {
    SeededRandom random(WrapAdd(WrapMul(seed, 31), 7));
    std::vector<Pond> ponds;
    for (int attempt = 0; attempt < MaxTries && std::ssize(ponds) < MaxPonds; ++attempt) {
        // All three draws come before the tests, so a rejected site uses as many as an accepted
        // one.
        const float x = random.NextSigned() * GameConfig::WorldHalfSize * InlandShare;
        const float z = random.NextSigned() * GameConfig::WorldHalfSize * InlandShare;
        const float radius = static_cast<float>(random.NextUnit()) * RadiusSpread + SmallestRadius;

        const float height = raw(x, z);
        if (height < LowestSite || height > HighestSite) continue;
        if (std::ranges::any_of(ponds,
                                [&](const Pond& pond) { return pond.DistanceSq(x, z) < PondSpacing * PondSpacing; }))
            continue;
        if (const std::optional<float> lowestRim = SurveyRim(raw, x, z, radius, height)) {
            // A lowest rim of 12.4 gives a pond rim of 12.25; the water level is then set from
            // that by Freeboard.
            const float rim = *lowestRim - RimDrop;
            ponds.push_back({x, z, radius, rim - Freeboard, rim});
        }
    }
    return ponds;
}

float Carve(std::span<const Pond> ponds, float x, float z, float height) {
    for (const Pond& pond : ponds) {
        const float radii = std::sqrt(pond.DistanceSq(x, z)) / pond.Radius;
        // The bowl is a parabola, BowlDepth below the rim at the centre and 0.75 of that at half
        // the radius. Min leaves ground that is already lower.
        if (radii < 1.0f)
            height = Min(height, pond.Rim - (1.0f - radii * radii) * BowlDepth);
        else if (radii < BankReach && height > pond.Rim)
            height = pond.Rim + (height - pond.Rim) * ValueNoise::Fade((radii - 1.0f) / BankWidth);
    }
    return height;
}

int PondAt(std::span<const Pond> ponds, float x, float z, float margin) {
    for (size_t i = 0; i < ponds.size(); ++i) {
        const float reach = ponds[i].Radius * margin;
        if (ponds[i].DistanceSq(x, z) < reach * reach) return static_cast<int>(i);
    }
    return -1;
}

std::optional<WaterHit> RayHit(const HeightField& field, Vec3 origin, Vec3 direction, float maxDistance) {
    // Also turns away level rays, which would divide by nearly zero below.
    if (!(direction.Y < LookingDown)) return std::nullopt;

    WaterHit nearest{MaxFloat, false};
    const auto trySurface = [&](float level, const Pond* pond) {
        const float distance = (level - origin.Y) / direction.Y;
        // From a height of 12 to a level of 10 with direction.Y at -0.5, the distance is 4. An
        // origin below the surface gets no hit from it.
        if (!(level < origin.Y && distance <= maxDistance && distance < nearest.Distance)) return;
        const Vec3 point = origin + direction * distance;
        if (pond && pond->DistanceSq(point.X, point.Z) > pond->Radius * pond->Radius) return;
        if (field.Sample(point.X, point.Z) < level) nearest = {distance, pond != nullptr};
    };
    for (const Pond& pond : field.Ponds) trySurface(pond.Level, &pond);
    trySurface(GameConfig::SeaLevel, nullptr);

    // Done last and once, for the nearest surface, since the march along the ray is the costly
    // part.
    if (nearest.Distance == MaxFloat || TerrainHides(field, origin, direction, nearest.Distance)) return std::nullopt;
    return nearest;
}

bool FeetInFresh(const HeightField& field, float x, float y, float z) {
    const float level = field.PondLevel(x, z);
    // The ground must lie below the level too, or someone on a dry bank at the water's height
    // would count as wet.
    return y < level + WetFeetSlack && field.Sample(x, z) < level;
}

}  // namespace OstrelKethra::Shared::FreshWater
