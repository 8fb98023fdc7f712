/*
 * Answers questions about a vehicle from its record and the shared definitions.
 */
#include "net/client/vehicles/ClientVehicle.h"

#include <algorithm>

#include "shared/vehicles/TruckSim.h"
#include "shared/vehicles/VehicleDefs.h"

namespace OstrelKethra::Shared {

const VehicleDef& ClientVehicle::Def() const {
    return VehicleDefs::Get(Kind);
}

bool ClientVehicle::Broken() const {
    return Kind == VehicleKind::Truck && (Status & TruckSim::StatusBroken) != 0;
}

// Free seats hold 0, so asking for player 0 gives the first free seat, not -1, if there is one.
int ClientVehicle::SeatOf(int player) const {
    const auto seat = std::ranges::find(Seats, player);
    return seat == Seats.end() ? -1 : static_cast<int>(seat - Seats.begin());
}

}  // namespace OstrelKethra::Shared
