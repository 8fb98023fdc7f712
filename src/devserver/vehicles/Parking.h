// Where a vehicle called up in front of a player is set down: the nearest spot to the one asked for with room for it,
// so that it neither lands in another vehicle nor in a tree, wall or rock.
#pragma once

#include "devserver/realm/Island.h"
#include "shared/vehicles/VehicleKind.h"

namespace OstrelKethra::DevServer::Parking {

// The ground under the nearest clear spot around `wanted` that is neither over the player standing at `player` nor
// farther from him; the ground under `wanted` itself when no spot within his reach has room.
Vec3 ClearSpot(const Island& land, VehicleKind kind, Vec3 wanted, float yaw, Vec3 player);

}  // namespace OstrelKethra::DevServer::Parking
