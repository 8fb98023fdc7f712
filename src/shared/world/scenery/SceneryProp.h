// One piece of the island's decoration, and the boxes of the models that such pieces are drawn with.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/EnumNames.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(SceneryKind, uint8_t, Fern, Sapling, DeadTrunk, Stump, Boulder, ShoreTrunk);

struct SceneryProp {
    SceneryKind Kind = SceneryKind::Fern;
    uint8_t Model = 0;                   // Index into the kind's model boxes.
    float X = 0.0f, Y = 0.0f, Z = 0.0f;  // On or just below the terrain.
    float Yaw = 0.0f;                    // Degrees.
    float Roll = 0.0f;                   // Degrees; dead trunks only.
    float Scale = 1.0f;
    std::vector<SolidPtr> Added;  // What it has put into the collision world.

    bool Solid() const { return Kind != SceneryKind::Fern && Kind != SceneryKind::Sapling; }
};

// A model's bounds at scale 1, before its yaw.
struct ModelBox {
    float CX, CY, CZ;  // Centre.
    float EX, EY, EZ;  // Half extents.
};

namespace Scenery {

inline constexpr std::array<ModelBox, 14> Boulders{{
    {0.002f, 0.5023f, -0.0015f, 0.6404f, 0.4979f, 0.9153f},
    {-0.0024f, 0.7378f, 0.0044f, 1.1177f, 0.7339f, 1.6808f},
    {-0.0007f, 0.6294f, -0.0009f, 1.327f, 0.6312f, 1.6326f},
    {-0.0007f, 0.549f, -0.0016f, 1.0536f, 0.5495f, 1.0372f},
    {-0.0009f, 0.8841f, -0.0002f, 1.0637f, 0.8852f, 0.9828f},
    {-0.0001f, 0.6036f, 0.0029f, 0.9092f, 0.604f, 1.5012f},
    {0.0015f, 0.6325f, -0.0012f, 1.0634f, 0.6275f, 1.3781f},
    {0.0002f, 0.3727f, -0.001f, 0.8462f, 0.372f, 0.6077f},
    {-0.0006f, 0.2629f, 0.0003f, 0.6021f, 0.2631f, 0.4918f},
    {-0.001f, 0.305f, 0.0f, 0.8132f, 0.3043f, 0.5074f},
    {-0.0013f, 0.3823f, -0.0004f, 1.101f, 0.3831f, 0.7772f},
    {0.0011f, 0.6522f, 0.0016f, 0.9771f, 0.6522f, 0.7636f},
    {0.0001f, 0.3701f, -0.0006f, 0.7878f, 0.367f, 0.7221f},
    {0.0018f, 0.6297f, 0.0007f, 1.044f, 0.6267f, 0.571f},
}};

inline constexpr ModelBox Stump{0.0f, 0.2865f, 0.0002f, 0.7119f, 0.2861f, 0.7956f};

inline constexpr std::array<ModelBox, 2> DeadTrunks{{
    {-0.0009f, 0.1445f, 0.0002f, 1.5235f, 0.145f, 0.1382f},
    {-0.0019f, 0.5268f, 0.0008f, 2.0278f, 0.5276f, 0.5275f},
}};

inline constexpr std::array<ModelBox, 4> Ferns{{
    {0.0f, 0.1434f, 0.0f, 0.276f, 0.1434f, 0.3067f},
    {0.0f, 0.2138f, 0.0f, 0.4949f, 0.2138f, 0.4468f},
    {0.0f, 0.1745f, 0.0f, 0.4372f, 0.1745f, 0.3826f},
    {0.0f, 0.1065f, 0.0f, 0.2864f, 0.1065f, 0.2966f},
}};

inline constexpr std::array<ModelBox, 6> Saplings{{
    {0.0145f, 0.7232f, -0.0144f, 0.5464f, 0.7232f, 0.5289f},
    {0.0228f, 0.5263f, -0.0079f, 0.47f, 0.5263f, 0.5424f},
    {0.0285f, 0.4125f, 0.0065f, 0.4484f, 0.4125f, 0.4485f},
    {-0.0336f, 0.7317f, -0.0219f, 0.5245f, 0.7317f, 0.4792f},
    {-0.0003f, 0.5808f, 0.0272f, 0.4062f, 0.5808f, 0.501f},
    {-0.0338f, 0.5447f, -0.0587f, 0.3978f, 0.5447f, 0.4178f},
}};

std::span<const ModelBox> ModelsOf(SceneryKind kind);
// A model out of range gives the nearest one.
ModelBox BoxOf(SceneryKind kind, int model);

}  // namespace Scenery
}  // namespace OstrelKethra::Shared
