// The force model of both cars: a rigid body on four ray-cast wheels with springs, tyres and a driver's aids.
#pragma once

#include <array>

#include "shared/vehicles/CarTuning.h"
#include "shared/vehicles/VehicleSim.h"

namespace OstrelKethra::Shared::BuggySim {

// The buggy's measurements, which its model is built to as well.
inline constexpr float Mass = 760.0f;
inline constexpr float WheelRadius = 0.42f;
inline constexpr float SuspensionRest = 0.42f;
inline constexpr float SuspensionTravel = 0.42f;
inline constexpr float WheelX = 0.84f;
inline constexpr float WheelY = -0.04f;
inline constexpr float FrontZ = 1.2f;
inline constexpr float RearZ = -1.12f;
inline constexpr float MaxSpeed = 20.8f;
inline constexpr std::array<Vec3, 4> Wheels{
    {{-WheelX, WheelY, FrontZ}, {WheelX, WheelY, FrontZ}, {-WheelX, WheelY, RearZ}, {WheelX, WheelY, RearZ}}};

inline constexpr CarTuning Buggy{
    .Mass = Mass,
    .WheelRadius = WheelRadius,
    .Rest = SuspensionRest,
    .Travel = SuspensionTravel,
    .Wheels = Wheels,
    .Spring = 13000.0f,
    .Damper = 1500.0f,
    .BumpStop = 90000.0f,
    .AntiRoll = 3800.0f,
    .MaxSpeed = MaxSpeed,
    .EngineForce = 7400.0f,
    .ReverseForce = 6800.0f,
    .ReverseMax = 11.5f,
    .BrakeForce = 11000.0f,
    .FrontDrive = 0.3f,
    .RollingResistance = 8.0f,
    .AirDrag = 0.75f,
    .GripLat = 1.12f,
    .GripLong = 1.2f,
    .SteerLow = 0.6f,
    .SteerHigh = 0.2f,
    .YawDamping = 260.0f,
    .BandBottom = -0.32f,
    .ClimbsRocks = true,
    .DriftRearGrip = 0.3f,
    .DriftYawRate = 3.4f,
    .DriftTorque = 14000.0f,
    .DriftDrive = 0.55f,
};

inline constexpr float RockLift = 0.9f;      // The tallest rock that the buggy crawls over.
inline constexpr float MinSlipSpeed = 2.5f;  // Slip angles are measured against at least this rolling speed.

// One wheel as its ground probe sees it.
struct Wheel {
    bool Contact = false;
    float Length = 0.0f;  // From the mount down to the wheel's lowest point, along the body's down axis.
    Vec3 Point;           // Where it touches the ground, in the world.
    Vec3 Normal = Vec3::Up;
    float Load = 0.0f;       // The caller's own; never written here.
    float Slip = 0.0f;       // Sideways, radians.
    float SlipSpeed = 0.0f;  // Sideways, m/s.
};

struct Support {
    float Height = 0.0f;
    Vec3 Normal;
};

// The truck's tuning for the truck, else the buggy's.
const CarTuning& For(VehicleKind kind);

// Adds the forces of one substep, and moves the state's steering angle and engine level along.
void Forces(VehicleState& state, const CarTuning& car, const VehicleInput& input, float dt, const CollisionWorld& world,
            VehicleSim::Accum& sum);

// Fills in everything but the slip.
Wheel Probe(const VehicleState& state, const CarTuning& car, int index, const CollisionWorld& world);
// The four wheels with their slip, for the view.
void Wheels4(const VehicleState& state, const CarTuning& car, const CollisionWorld& world,
             std::array<Wheel, 4>& wheels);
// The direction in which a wheel rolls, in the world.
Vec3 Heading(const VehicleState& state, int index);
// Radians between where a wheel points and where it goes.
float SlipAngle(float sideSpeed, float rollSpeed);

constexpr bool IsFront(int index) {
    return index < 2;
}

// Terrain, platform or, up to `rockCap`, a rock within `feel` of the point.
Support WheelGround(const CollisionWorld& world, float x, float z, float fromY, float feel, float rockCap);
// Its height alone, for the probes that seldom touch and need no normal.
float WheelGroundHeight(const CollisionWorld& world, float x, float z, float fromY, float feel, float rockCap);
// How high a rock may rise under the buggy before it blocks: the slower, the higher.
float RockLiftAt(const VehicleState& state);
// The share of its grip that a tyre gives at a slip angle.
float GripCurve(float slip);

}  // namespace OstrelKethra::Shared::BuggySim
