/*
 * Finds the places on the shore where players can wake. Find walks a square grid centred on the
 * island and keeps the points that pass IsBeach, set on the terrain; Any later draws one of them.
 * It reads the island's monuments, ponds and collision, so these have to be filled in before Find
 * is called.
 */
#include "devserver/realm/Beaches.h"

#include "devserver/realm/Island.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/terrain/FreshWater.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float GridStep = 8.0f;
constexpr float LowestSand = 0.4f, HighestSand = 2.5f;  // Metres above the sea.
constexpr float WaterReach = 14.0f;                     // The sea lies no farther than this from a beach spot.
constexpr float WaterSampleStep = 3.5f;
constexpr int WaterBearings = 8;
constexpr float FlatRadius = 2.0f;
constexpr float MostRise = 1.2f;  // Across the spot's flat, so that nobody wakes on a cliff foot.
constexpr float MonumentMargin = 25.0f;
constexpr float PondMargin = 3.0f;

// Samples 8 bearings, 45 degrees apart, at 3.5, 7, 10.5 and 14 metres, and stops at the first
// point below sea level. That makes 32 samples at worst.
bool SeaNear(const HeightField& field, float x, float z) {
    for (int bearing = 0; bearing < WaterBearings; ++bearing) {
        const Vec3 way = Aim::Direction(static_cast<float>(bearing) * 360.0f / WaterBearings, 0.0f);
        for (float distance = WaterSampleStep; distance <= WaterReach; distance += WaterSampleStep) {
            if (field.Sample(x + way.X * distance, z + way.Z * distance) < GameConfig::SeaLevel) return true;
        }
    }
    return false;
}

bool IsBeach(const Island& island, float x, float z) {
    const HeightField& field = island.Field;
    const float height = field.Sample(x, z) - GameConfig::SeaLevel;
    // The height test comes first because it is a single sample and turns away the sea and the
    // high ground before the costlier checks.
    if (height < LowestSand || height > HighestSand) return false;
    const HeightRange flat = field.Range(x - FlatRadius, z - FlatRadius, x + FlatRadius, z + FlatRadius);
    if (flat.Max - flat.Min > MostRise) return false;
    // PondAt gives a negative number when no pond is near.
    if (island.InMonument(x, z, MonumentMargin) || FreshWater::PondAt(field.Ponds, x, z, PondMargin) >= 0) return false;
    return SeaNear(field, x, z) && island.Collision.FitsPlayer(x, field.Sample(x, z), z);
}

}  // namespace

Beaches Beaches::Find(const Island& island) {
    Beaches beaches;
    // Rounded down, so the outermost rows stay within the world's half size.
    const int steps = static_cast<int>(GameConfig::WorldHalfSize / GridStep);
    for (int row = -steps; row <= steps; ++row) {
        for (int column = -steps; column <= steps; ++column) {
            const float x = static_cast<float>(column) * GridStep, z = static_cast<float>(row) * GridStep;
            if (IsBeach(island, x, z)) beaches._spots.push_back(island.OnTerrain(x, z));
        }
    }
    return beaches;
}

Vec3 Beaches::Any(SeededRandom& random) const {
    return _spots[static_cast<std::size_t>(random.NextBelow(static_cast<std::int32_t>(_spots.size())))];
}

}  // namespace OstrelKethra::DevServer
