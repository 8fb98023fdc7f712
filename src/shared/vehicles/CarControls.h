// From a driver's input to what a car's wheels are asked to do: the steering angle, the drive and the brakes.
#pragma once

#include "shared/vehicles/CarTuning.h"
#include "shared/vehicles/VehicleInput.h"
#include "shared/vehicles/VehicleState.h"

namespace OstrelKethra::Shared::BuggySim {

// The car's velocity along its own axes.
struct CarMotion {
    float Forward = 0.0f;
    float Sideways = 0.0f;
};

struct Pedals {
    float Drive = 0.0f;  // Newtons, for the whole car.
    float Brake = 0.0f;
    bool Drifting = false;
    bool Holding = false;  // Left alone at a standstill, the car does not roll away.
};

// The front wheels' angle after `dt`.
float Steered(float angle, const CarTuning& car, float steerAxis, CarMotion motion, float dt);
Pedals PedalsOf(const VehicleState& state, const CarTuning& car, const VehicleInput& input, float forwardSpeed);
// The engine level, for sound and view, after `dt`.
float Revved(float level, const CarTuning& car, float drive, float forwardSpeed, float dt);
// The yaw torque with which a drifting car turns as fast as the steering asks.
float DriftTorque(const CarTuning& car, float steerAxis, CarMotion motion, float yawRate);

}  // namespace OstrelKethra::Shared::BuggySim
