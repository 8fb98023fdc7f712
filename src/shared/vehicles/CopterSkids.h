// Where the minicopter's skids meet the ground or the sea, and how they carry it and hold it in place.
#pragma once

#include "shared/vehicles/VehicleSim.h"

namespace OstrelKethra::Shared::CopterSkids {

// Adds the forces of the skids that touch for one substep. `pushed` is what every other force does to the copter in
// that substep: the skids that grip hold it against that too, shared by what each carries.
void Press(const VehicleState& state, const VehicleInput& input, const CollisionWorld& world, Vec3 pushed,
           VehicleSim::Accum& sum);

}  // namespace OstrelKethra::Shared::CopterSkids
