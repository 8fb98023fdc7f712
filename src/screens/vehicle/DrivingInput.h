// Turns the keyboard, the sticks and the pedals into what a driver asks of the vehicle.
#pragma once

#include "settings/Namespaces.h"
#include "shared/vehicles/VehicleKind.h"

namespace OstrelKethra::Client {

class Controls;
class VehicleButtons;

// Axes are -1..1. A helicopter takes the throttle as its pitch and the steering as its yaw.
struct DrivingInput {
    float Throttle = 0.0f, Steer = 0.0f, Roll = 0.0f, Lift = 0.0f;
    bool Handbrake = false, Drift = false, Flip = false;

    static DrivingInput Read(VehicleKind kind, const Controls& controls, const VehicleButtons& buttons);
};

}  // namespace OstrelKethra::Client
