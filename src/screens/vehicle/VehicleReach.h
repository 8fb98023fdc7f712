// Which vehicle a player on foot is close enough to enter, to open, or to push. Each gives null when there is none.
#pragma once

#include "app/PlayState.h"

namespace OstrelKethra::Shared {
struct ClientVehicle;
}

namespace OstrelKethra::Client::VehicleReach {

const ClientVehicle* ToEnter(const GameClient& client, const AimRay& aim);
const ClientVehicle* ToOpen(const GameClient& client, const AimRay& aim);
const ClientVehicle* ToPush(const GameClient& client);

}  // namespace OstrelKethra::Client::VehicleReach
