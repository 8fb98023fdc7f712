// The byte of lamp and drive bits that travels with every replicated vehicle.
#pragma once

#include <cstdint>

#include "shared/vehicles/VehicleInput.h"

namespace OstrelKethra::Shared::VehicleFlags {

inline constexpr std::uint8_t Handbrake = 1;
inline constexpr std::uint8_t Brake = 2;
inline constexpr std::uint8_t Gas = 4;
inline constexpr std::uint8_t Driven = 8;

// `forwardSpeed` is the velocity along the vehicle's forward axis.
std::uint8_t Of(const VehicleInput& input, bool driven, float forwardSpeed);

}  // namespace OstrelKethra::Shared::VehicleFlags
