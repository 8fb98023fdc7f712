// Where a rider steps out of a vehicle: beside the seat's own door where there is room, else by the other side, the
// front or the back, and never through a wall that the vehicle stands against.
#pragma once

#include <optional>

#include "devserver/vehicles/Vehicle.h"

namespace OstrelKethra::DevServer::Exits {

// None where every way out is walled in.
std::optional<Vec3> SpotFor(const Island& land, const Vehicle& vehicle, int seat);

// Beside the seat's own door, whatever stands between: for riders who must leave the vehicle however it stands.
Vec3 AnySpotFor(const Island& land, const Vehicle& vehicle, int seat);

}  // namespace OstrelKethra::DevServer::Exits
