// The warehouse monument: a fenced yard with a hall behind a loading dock, a watch tower by the gate, guards and loot.
// Its own coordinates have x east, z north and y up from the placement; the gate is in the south.
#pragma once

#include <array>

#include "shared/world/monuments/MonumentLayout.h"

namespace OstrelKethra::Shared::WarehouseLayout {

inline constexpr float HalfX = 46.0f;
inline constexpr float HalfZ = 38.0f;
inline constexpr float FloorH = 1.2f;
inline constexpr float CatwalkH = 3.6f;  // Above the hall's floor.
inline constexpr float EaveH = 9.0f;
inline constexpr float RidgeH = 11.6f;
inline constexpr int RoofSteps = 8;
inline constexpr float BX0 = -30.0f, BX1 = 14.0f;  // The hall's outer walls.
inline constexpr float BZ0 = 2.0f, BZ1 = 28.0f;
inline constexpr float Wall = 0.3f;
inline constexpr std::array DoorX{-22.0f, -10.0f, 2.0f};  // The middles of the roller doors.
inline constexpr float DoorW = 4.0f;
inline constexpr float DoorH = 4.5f;
inline constexpr float TowerTop = 6.0f;

MonumentLayout Build(const MonumentPlacement& placement);

}  // namespace OstrelKethra::Shared::WarehouseLayout
