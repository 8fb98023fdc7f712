// The drivable vehicles. The numbers travel on the wire.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(VehicleKind, std::uint8_t, None, Buggy, Minicopter, Truck);

}  // namespace OstrelKethra::Shared
