// The solid with which players, rays and other vehicles meet a vehicle. Its entity id is the vehicle's, negated.
#pragma once

#include "shared/vehicles/VehicleDef.h"
#include "shared/vehicles/VehicleState.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared {

class CollisionWorld;

namespace VehicleSolids {

// Not yet in any world.
SolidPtr MakeSolid(VehicleKind kind, int id, const VehicleState& state);

// Puts the footprint, the centre of mass and the body box where the vehicle is, and leaves the bounds.
void PlaceCircles(Solid& solid, const VehicleDef& def, const VehicleState& state);

// For a solid that is in the world. It is listed anew only when it has really moved.
void MoveSolid(CollisionWorld& world, const SolidPtr& solid, VehicleKind kind, const VehicleState& state);

}  // namespace VehicleSolids
}  // namespace OstrelKethra::Shared
