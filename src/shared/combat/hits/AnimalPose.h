// The postures for which an animal has hit shapes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(AnimalPose, std::uint8_t, Standing, Grazing, Fighting, Lying);

inline constexpr std::size_t AnimalPoseCount = 4;

}  // namespace OstrelKethra::Shared
