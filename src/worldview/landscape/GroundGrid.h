// The square cells of the ground by which the grass and the decor are filed.
#pragma once

#include <cstdint>

#include "base/Math.h"

namespace OstrelKethra::Client::GroundGrid {

inline constexpr float CellSize = 8.0f;

constexpr std::uint64_t Key(int x, int z) {
    return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(z);
}

inline int CellOf(float coordinate) {
    return FloorToInt(coordinate / CellSize);
}

// Calls visit(x, z) for every cell that the rectangle touches, row by row.
template <typename Visitor>
void ForEachCell(float minX, float minZ, float maxX, float maxZ, Visitor&& visit) {
    const int firstX = CellOf(minX), lastX = CellOf(maxX), lastZ = CellOf(maxZ);
    for (std::int64_t z = CellOf(minZ); z <= lastZ; ++z)
        for (std::int64_t x = firstX; x <= lastX; ++x) visit(static_cast<int>(x), static_cast<int>(z));
}

}  // namespace OstrelKethra::Client::GroundGrid
