// The island's terrain: a grid of heights made from the world seed, bit for bit as the server makes it.
// It also owns what lies on the island for that seed: the ponds, the ruins and the scenery.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "shared/core/GameConfig.h"
#include "shared/world/Plan.h"
#include "shared/world/terrain/FreshWater.h"

namespace OstrelKethra::Shared {

struct Ruin;
struct SceneryProp;

class HeightField {
public:
    static constexpr float Spacing = 2.0f;  // Metres between samples.
    static constexpr int Resolution = 401;  // Samples per side.

    explicit HeightField(int32_t seed);
    // Terrain of a given shape, without ponds: a proving ground for whatever moves or builds on it.
    explicit HeightField(const TerrainFunction& shape);
    HeightField(HeightField&&) noexcept;
    HeightField& operator=(HeightField&&) noexcept;
    ~HeightField();

    // A field of its own with the same heights, ponds, zones, ruins and scenery: far cheaper than making a seed's
    // terrain again.
    std::unique_ptr<HeightField> Copy() const;

    static constexpr float GridToWorld(int index) {
        return static_cast<float>(index) * Spacing - GameConfig::WorldHalfSize;
    }
    static constexpr float WorldToGrid(float coordinate) { return (coordinate + GameConfig::WorldHalfSize) * 0.5f; }
    static constexpr size_t IndexOf(int x, int z) {
        return static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(Resolution);
    }

    // Defined for every float: beyond the field the height is that of its edge.
    float Sample(float x, float z) const;
    // The rise per metre of the terrain triangle under a point.
    PlanVec Gradient(float x, float z) const;
    // The exact extremes over a rectangle.
    HeightRange Range(float x0, float z0, float x1, float z1) const;
    // Both indexes must lie within the grid.
    float AtGrid(int x, int z) const { return _heights[IndexOf(x, z)]; }
    // How much higher the next sample is than the previous one, along x and z. The edge stands in for a missing one.
    PlanVec RiseAcross(int x, int z) const;
    std::span<const float> Heights() const { return _heights; }
    // The water level of the pond around a point; NaN outside every pond.
    float PondLevel(float x, float z) const;
    // The height in metres of the water's surface over a point: the level of the pond around it, or the sea's, 0,
    // where that is higher or no pond is near. Never NaN: on dry land it lies under the ground, below Sample.
    float WaterLevel(float x, float z) const;

    // Presses a rectangle to one height, blending into the terrain over `blend` metres, and records it.
    void Flatten(float x0, float z0, float x1, float z1, float height, float blend);
    bool InFlatZone(float x, float z, float margin) const;

    // Generated on first use, from the terrain as it is then.
    const std::vector<Ruin>& Ruins() const;
    std::vector<Ruin>& Ruins();
    const std::vector<SceneryProp>& Scenery() const;
    std::vector<SceneryProp>& Scenery();

    // The raw terrain, before the ponds, and the noise it is made of.
    float Generate(float x, float z) const;
    float Fbm(float x, float z, int octaves) const;
    float Noise(float x, float z, int32_t salt) const;
    float Hash(int32_t x, int32_t z, int32_t salt) const;
    static float Smooth(float from, float to, float value);

    int32_t Seed = 0;
    std::vector<Pond> Ponds;
    std::vector<PlanRect> FlatZones;

private:
    HeightField(const HeightField& other);

    std::vector<float> _heights;
    mutable std::unique_ptr<std::vector<Ruin>> _ruins;
    mutable std::unique_ptr<std::vector<SceneryProp>> _scenery;
};

}  // namespace OstrelKethra::Shared
