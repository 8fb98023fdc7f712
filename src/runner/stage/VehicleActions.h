// Getting the local player a vehicle, into it and out of it. Each waits until the server has answered, so that the
// next line of a script sees the outcome, and says so when the outcome is not the one asked for.
#pragma once

#include "platform/scene/Routine.h"
#include "runner/stage/Stage.h"
#include "shared/vehicles/VehicleKind.h"

namespace OstrelKethra::Client {
namespace VehicleActions {

// Once the server knows where the player stands and looks, calls up a vehicle there: as the administrator panel does
// when `admin`, else as a player's own request does.
Routine CallUp(Stage& stage, VehicleKind kind, bool admin);
// Walks up to a vehicle that stands beyond the reach within which the server seats a player, and asks for any seat.
Routine Board(Stage& stage, int vehicleId);
Routine Leave(Stage& stage);

}  // namespace VehicleActions
}  // namespace OstrelKethra::Client
