// The numbers in which the buggy and the truck differ; their force model is the same. Units are SI, angles radians.
#pragma once

#include <array>

#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

struct CarTuning {
    float Mass = 0.0f;
    float WheelRadius = 0.0f;
    float Rest = 0.0f;           // The suspension length at which the spring is slack.
    float Travel = 0.0f;         // The compression at which the bump stop starts.
    std::array<Vec3, 4> Wheels;  // Mount points: front left, front right, rear left, rear right.
    float Spring = 0.0f;
    float Damper = 0.0f;
    float BumpStop = 0.0f;
    float AntiRoll = 0.0f;  // Per metre of difference across an axle.

    float MaxSpeed = 0.0f;  // Where the engine force has faded to nothing.
    float EngineForce = 0.0f;
    float ReverseForce = 0.0f;
    float ReverseMax = 0.0f;
    float BrakeForce = 0.0f;
    float FrontDrive = 0.0f;         // The front axle's share of the drive.
    float RollingResistance = 0.0f;  // Per wheel.
    float AirDrag = 0.0f;

    float GripLat = 0.0f;
    float GripLong = 0.0f;
    float SteerLow = 0.0f;   // The steering lock at a standstill...
    float SteerHigh = 0.0f;  // ...and at speed.
    float YawDamping = 0.0f;

    float BandBottom = 0.0f;
    bool ClimbsRocks = false;

    float DriftRearGrip = 0.0f;
    float DriftYawRate = 0.0f;  // Aimed at with full steering.
    float DriftTorque = 0.0f;   // The most that is spent on it.
    float DriftDrive = 0.0f;    // The share of `EngineForce` that drives a drift.
};

}  // namespace OstrelKethra::Shared
