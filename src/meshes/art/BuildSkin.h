// Which look the two lowest grades wear. The meshes and the materials of building pieces both follow it.
#pragma once

#include <cstdint>

#include "settings/Namespaces.h"
#include "shared/world/building/BuildGrade.h"

namespace OstrelKethra::Client {

enum class BuildSkin : std::uint8_t { Cabin, Planks };

namespace BuildingSkins {

inline constexpr BuildSkin Default = BuildSkin::Cabin;

constexpr bool IsCabin(BuildGrade grade) {
    return Default == BuildSkin::Cabin && grade <= BuildGrade::Wood;
}

// Whether the art library brings photographed wood for the cabin skin.
bool Photo();

}  // namespace BuildingSkins
}  // namespace OstrelKethra::Client
