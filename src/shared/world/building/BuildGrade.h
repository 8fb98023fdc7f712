// The material of a building piece, from the weakest to the strongest.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(BuildGrade, std::uint8_t, Straw, Wood, Stone, Metal, Steel);

}  // namespace OstrelKethra::Shared
