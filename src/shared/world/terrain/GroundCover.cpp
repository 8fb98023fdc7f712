/*
 * Decides how much of each terrain sample is damp, sand, rock, forest or dirt, and leaves the rest
 * to grass. The constructor first adds up the canopy of the trees and bushes, then classifies the
 * samples row by row. Within a sample the order is fixed, because the later layers are scaled by
 * what damp ground, and then sand and rock, have left. The sampling methods afterwards only read
 * the finished layers, at an index or between samples.
 */
#include "shared/world/terrain/GroundCover.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "base/Tasks.h"
#include "shared/world/terrain/ValueNoise.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int Res = GroundCover::Res;
constexpr size_t SampleCount = Res * Res;

constexpr float TreeCanopy = 0.55f;
constexpr float BushCanopy = 0.2f;
constexpr int CanopySamples = 5;
constexpr float CanopyReach = 10.0f;

constexpr float PondShoreRadii = 1.5f;
constexpr float DampHeight = 0.55f;  // Above the water, as are the two sand heights.
constexpr float BeachHeight = 2.1f;
constexpr float PondSandHeight = 0.35f;
constexpr float RockyUprightness = 0.84f;  // Ground whose normal has less of a vertical part is bare.
constexpr float RockyHeight = 36.0f;
constexpr float MonumentMargin = 3.0f;

// The key comes from the salt alone, so these noise patterns are the same for every world seed.
uint32_t NoiseKey(int32_t salt) {
    return static_cast<uint32_t>(salt) * 982451653u;
}

void StampCanopy(std::vector<float>& canopy, const NodeSpawn& node, float weight) {
    const auto nearestSample = [](float coordinate) {
        // Keeps a far-off node's index small enough to square without overflow, yet still off the
        // grid: from -Res the last column would be -396, so nothing is stamped.
        return std::clamp(RoundToInt(HeightField::WorldToGrid(coordinate)), -Res, 2 * Res);
    };
    const int centreX = nearestSample(node.X);
    const int centreZ = nearestSample(node.Z);
    for (int row = std::max(0, centreZ - CanopySamples); row <= std::min(Res - 1, centreZ + CanopySamples); ++row) {
        for (int column = std::max(0, centreX - CanopySamples); column <= std::min(Res - 1, centreX + CanopySamples);
             ++column) {
            const int samplesSq = (column - centreX) * (column - centreX) + (row - centreZ) * (row - centreZ);
            const float distance = static_cast<float>(std::sqrt(static_cast<double>(samplesSq))) * HeightField::Spacing;
            // A tree two samples away is 4 m off and adds 0.55 * (1 - 0.4) = 0.33. Overlapping
            // crowns add up, even past 1.
            canopy[HeightField::IndexOf(column, row)] += weight * Clamp01(1.0f - distance / CanopyReach);
        }
    }
}

// The last bits of these float sums can depend on the order of the nodes, so client and server
// need the same order.
std::vector<float> CanopyOf(std::span<const NodeSpawn> nodes) {
    std::vector<float> canopy(SampleCount);
    for (const NodeSpawn& node : nodes) {
        if (node.Kind == NodeKind::Tree) StampCanopy(canopy, node, TreeCanopy);
        if (node.Kind == NodeKind::Bush) StampCanopy(canopy, node, BushCanopy);
    }
    return canopy;
}

// One terrain sample, with the two noises that fray the borders between its layers.
struct Site {
    float Height;
    float BroadNoise;
    float FineNoise;
    bool ByPond;
    float WaterLevel;

    // With neutral noise (0.5) the ground is fully damp up to 0.1 m above the water and dry from
    // 0.55 m.
    float Dampness() const { return Clamp01(((FineNoise - 0.5f) * 0.3f + (WaterLevel + DampHeight) - Height) / 0.45f); }

    float Sandiness() const {
        // Sand by a pond follows the pond's level, while the beach height is used as it stands:
        // with neutral noise a beach is all sand up to 1.2 m and ends at 2.1 m.
        const float sandTop = ByPond ? WaterLevel + PondSandHeight : BeachHeight;
        return Clamp01((sandTop + (BroadNoise - 0.5f) * (ByPond ? 0.4f : 1.6f) - Height) / 0.9f);
    }

    float Rockiness(PlanVec rise) const {
        constexpr float Span = 2.0f * HeightField::Spacing;
        // A rise of 3 m over the 4 m span gives 4 / 5 = 0.8, which is 0.04 under the limit and so
        // 0.4 rock with neutral noise.
        const float uprightness = Span / std::sqrt((rise.X * rise.X + Span * Span) + rise.Z * rise.Z);
        const float steep = Clamp01(((FineNoise - 0.5f) * 0.08f + RockyUprightness - uprightness) / 0.1f);
        const float high = Clamp01(((Height - RockyHeight) - (BroadNoise - 0.5f) * 10.0f) * 0.125f);
        return Max(steep, high * 0.85f);
    }

    float Woodedness(float canopy) const {
        // Without canopy the noises reach at most 0.27 + 0.35 - 0.49 = 0.13, so dense forest needs
        // trees or bushes close by.
        return Clamp01((BroadNoise - 0.55f) * 0.6f + ((FineNoise - 0.5f) * 0.7f + (canopy - 0.35f) * 1.4f));
    }
};

// Dirt lies in patches, and beside sand.
float Dirtiness(float x, float z, float sand) {
    const float patches = GroundCover::Fbm(x / 31.0f + 7.0f, z / 31.0f - 3.0f, 3, 47);
    return Clamp01((patches - 0.52f) * 3.0f + (sand > 0.05f ? sand * 0.3f : 0.0f));
}

}  // namespace

GroundCover::GroundCover(const HeightField& field, std::span<const NodeSpawn> nodes)
    : Field(field),
      Forest(SampleCount),
      Sand(SampleCount),
      Damp(SampleCount),
      Rock(SampleCount),
      Dirt(SampleCount),
      Macro(SampleCount) {
    const std::vector<float> canopy = CanopyOf(nodes);
    // Each row writes only its own samples and reads the finished canopy, so no row depends on
    // another.
    ParallelFor(Res, [&](int row) {
        for (int column = 0; column < Res; ++column) Classify(column, row, canopy[HeightField::IndexOf(column, row)]);
    });
}

void GroundCover::Classify(int column, int row, float canopy) {
    const size_t index = HeightField::IndexOf(column, row);
    const float x = HeightField::GridToWorld(column);
    const float z = HeightField::GridToWorld(row);
    Macro[index] = Fbm(x / 90.0f, z / 90.0f, 3, 5);
    if (Field.InFlatZone(x, z, MonumentMargin)) {
        // The other shares keep the 0 they were built with, so Grass is 0 here too.
        Dirt[index] = 1.0f;
        return;
    }

    const int pond = FreshWater::PondAt(Field.Ponds, x, z, PondShoreRadii);
    const Site site{.Height = Field.AtGrid(column, row),
                    .BroadNoise = Fbm(x / 23.0f, z / 23.0f, 3, 11),
                    .FineNoise = Fbm(x / 9.0f, z / 9.0f, 2, 29),
                    .ByPond = pond >= 0,
                    .WaterLevel = pond >= 0 ? Field.Ponds[static_cast<size_t>(pond)].Level : GameConfig::SeaLevel};
    Damp[index] = site.Dampness();
    const float dry = 1.0f - Damp[index];
    Sand[index] = dry * site.Sandiness();
    Rock[index] = dry * site.Rockiness(Field.RiseAcross(column, row));
    // Sand and rock are both cut from `dry`, so they can exceed it together: 0.7 and 0.6 of 1
    // leave -0.3, which would make Forest negative without the Max.
    const float soil = Max(0.0f, (dry - Sand[index]) - Rock[index]);
    Forest[index] = soil * site.Woodedness(canopy);
    Dirt[index] = Max(0.0f, (soil - Forest[index]) * Dirtiness(x, z, Sand[index]));
}

float GroundCover::Grass(size_t index) const {
    return Max(0.0f, 1.0f - Forest[index] - Sand[index] - Damp[index] - Rock[index] - Dirt[index]);
}

float GroundCover::Sample(std::span<const float> layer, float x, float z) {
    const float gridX = HeightField::WorldToGrid(x);
    const float gridZ = HeightField::WorldToGrid(z);
    // Stops at Res - 2 so that the next sample exists. Outside the grid the clamp in Lerp holds
    // the edge value.
    const int column = std::clamp(ToInt(gridX), 0, Res - 2);
    const int row = std::clamp(ToInt(gridZ), 0, Res - 2);
    const auto alongRow = [&](int atRow) {
        const size_t west = HeightField::IndexOf(column, atRow);
        return Lerp(layer[west], layer[west + 1], gridX - static_cast<float>(column));
    };
    return Lerp(alongRow(row), alongRow(row + 1), gridZ - static_cast<float>(row));
}

// Differs from interpolating Grass: halfway between samples whose layers sum to 1.4 and 0.8 this
// gives 0, while Grass at the two is 0 and 0.2.
float GroundCover::SampleGrass(float x, float z) const {
    return Clamp01(1.0f - Sample(Forest, x, z) - Sample(Sand, x, z) - Sample(Damp, x, z) - Sample(Rock, x, z) -
                   Sample(Dirt, x, z));
}

float GroundCover::Hash(int32_t x, int32_t z, int32_t salt) {
    return ValueNoise::LatticeHash(x, z, NoiseKey(salt));
}

float GroundCover::Hash01(int32_t a, int32_t b) {
    return ValueNoise::LatticeHash(a, b, 1848867051u);
}

float GroundCover::Noise(float x, float z, int32_t salt) {
    return ValueNoise::Sample(x, z, NoiseKey(salt));
}

// Each octave takes the next salt, so salt 11 with three octaves uses 11 to 13. Salts closer
// together than that would share a pattern.
float GroundCover::Fbm(float x, float z, int octaves, int32_t salt) {
    return ValueNoise::Fbm(x, z, octaves,
                           [salt](float atX, float atZ, int octave) { return Noise(atX, atZ, WrapAdd(salt, octave)); });
}

float GroundCover::Lerp(float from, float to, float share) {
    return (to - from) * Clamp01(share) + from;
}

}  // namespace OstrelKethra::Shared
