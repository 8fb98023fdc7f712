// The modes and limits of an administrator.
#pragma once

#include <array>
#include <cstdint>

namespace OstrelKethra::Shared::Admin {

inline constexpr std::uint8_t FlagAdmin = 1, FlagGod = 2, FlagFly = 4;
inline constexpr float KillRadius = 60.0f;
inline constexpr int MaxGive = 1000;
inline constexpr int MaxVehicles = 20;
inline constexpr float FlySpeed = 9.0f, FlySprintSpeed = 28.0f;
inline constexpr std::array GiveAmounts{1, 10, 100, 1000};

}  // namespace OstrelKethra::Shared::Admin
