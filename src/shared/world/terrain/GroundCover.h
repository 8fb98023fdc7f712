// What the ground is made of at every terrain sample. The scenery is chosen from it, so client and server must
// agree on it to the bit; the client also paints its terrain and its map from it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "shared/world/nodes/NodeSpawn.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {

class GroundCover {
public:
    static constexpr int Res = HeightField::Resolution;

    // Only the zones that have been flattened by now become monument ground.
    GroundCover(const HeightField& field, std::span<const NodeSpawn> nodes);

    // The share that the other layers leave at one sample.
    float Grass(size_t index) const;
    // Bilinear, at a world point.
    static float Sample(std::span<const float> layer, float x, float z);
    float SampleGrass(float x, float z) const;

    static float Hash(int32_t x, int32_t z, int32_t salt);
    static float Hash01(int32_t a, int32_t b);
    static float Noise(float x, float z, int32_t salt);
    static float Fbm(float x, float z, int octaves, int32_t salt);
    // The share is clamped to 0..1.
    static float Lerp(float from, float to, float share);

    const HeightField& Field;
    // Shares of 0..1, indexed like the heights. Where sand and rock overlap their sum can pass 1.
    std::vector<float> Forest, Sand, Damp, Rock, Dirt;
    std::vector<float> Macro;  // Large-scale variation, 0..1; not a share.

private:
    void Classify(int column, int row, float canopy);
};

}  // namespace OstrelKethra::Shared
