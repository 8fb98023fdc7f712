// The numbers that a character's vertices carry in Uv3.x. The character shader's "_HideMask" hides them by bit.
#pragma once

#include <cstdint>

namespace OstrelKethra::Client {

enum class BodyRegion : std::uint8_t {
    Head,
    Neck,
    Torso,
    Hips,
    UpperArm,
    ForeArm,
    Hand,
    UpperLeg,
    LowerLeg,
    Foot,
    Bottoms,  // This, the next two and gloves are the model's own clothes.
    Tops,
    Shoes,
    Hair,
    Gloves,
    Shell = 15,  // Worn gear, which is never hidden.
};

template <typename... Regions>
constexpr int RegionMask(Regions... regions) {
    return ((1 << static_cast<int>(regions)) | ...);
}

}  // namespace OstrelKethra::Client
