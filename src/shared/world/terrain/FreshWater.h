// The island's ponds: where they lie, the bowls they cut into the terrain, and the queries about their water.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

class HeightField;

struct Pond {
    float X = 0.0f;
    float Z = 0.0f;
    float Radius = 0.0f;
    float Level = 0.0f;  // Height of the water.
    float Rim = 0.0f;    // Height of the bowl's edge.

    float DistanceSq(float x, float z) const { return (x - X) * (x - X) + (z - Z) * (z - Z); }
};

struct WaterHit {
    float Distance = 0.0f;
    bool Fresh = false;  // A pond rather than the sea.
};

// The height of some terrain at a point.
using TerrainFunction = std::function<float(float x, float z)>;

namespace FreshWater {

inline constexpr int MaxPonds = 6;
inline constexpr float BowlDepth = 2.4f;
inline constexpr float Freeboard = 0.25f;
inline constexpr float BankWidth = 0.6f;  // In radii.
inline constexpr float BankReach = 1.6f;  // Where the bank ends, in radii from the centre.

std::vector<Pond> Place(int32_t seed, const TerrainFunction& raw);
// What the bowls and banks make of the raw height at a point.
float Carve(std::span<const Pond> ponds, float x, float z, float height);
// The index of the first pond within `margin` radii of the point, or -1.
int PondAt(std::span<const Pond> ponds, float x, float z, float margin);
// The first water that a downward ray meets, unless the terrain hides it.
std::optional<WaterHit> RayHit(const HeightField& field, Vec3 origin, Vec3 direction, float maxDistance);
bool FeetInFresh(const HeightField& field, float x, float y, float z);

}  // namespace FreshWater
}  // namespace OstrelKethra::Shared
