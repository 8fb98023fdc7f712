// What the vehicle HUD says to a player on foot. Each function appends to `hint`, whose buffer the frame reuses.
#pragma once

#include <string>

#include "net/client/vehicles/ClientVehicle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::VehicleHints {

void EnterHint(std::string& hint, const ClientVehicle& vehicle, int playerId);
void CrateHint(std::string& hint, VehicleKind kind);
void Pushing(std::string& hint, VehicleKind kind);
void HoldToPush(std::string& hint);

}  // namespace OstrelKethra::Client::VehicleHints
