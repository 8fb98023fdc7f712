// The meshes of trees, bushes and ferns: wood, and cards that each show one picture of foliage. They stand on the
// origin. `level` is the level of detail; the same seed grows the same plant at every level.
#pragma once

#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::WorldArt {

inline constexpr int WoodSlot = 0;
inline constexpr int FoliageSlot = 1;
inline constexpr int FarFoliageSlot = 2;  // The coarsest level's, whose few cards must look denser.

struct ConiferShape {
    float Height;
    float TrunkRadius;
    float CrownBase;  // The height of the lowest living bough.
    float CrownRadius;
    float Roundness;  // 0 for a spruce's cone, 1 for a pine's dome.
    float Droop;      // Degrees below level at which the lowest boughs hang.
    int Boughs;
    Color Tint;  // Linear.
};

struct ShrubShape {
    Vector3 Radii;      // Of the crown.
    float CrownHeight;  // Of its middle.
    float SpraySize;
    int Sprays;
    Color Tint;  // Linear.
};

MeshData GrowConifer(const ConiferShape& shape, int seed, int level);
MeshData GrowShrub(const ShrubShape& shape, int seed, int level);
MeshData GrowFern(int seed, int level);

}  // namespace OstrelKethra::Client::WorldArt
