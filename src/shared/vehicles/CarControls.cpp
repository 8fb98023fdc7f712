#include "shared/vehicles/CarControls.h"

#include <cmath>

#include "shared/vehicles/SimMath.h"

namespace OstrelKethra::Shared::BuggySim {
namespace {

using VehicleSim::Limit;
using VehicleSim::Sign;

constexpr float SteerFadeSpeed = 17.0f;
constexpr float SteerRate = 3.2f;  // Rad/s.
constexpr float SteerReturn = 5.5f;
constexpr float CounterFromSpeed = 2.0f;
constexpr float CounterExtra = 0.16f;  // Beyond the angle of the slide.
constexpr float CounterMax = 0.62f;

constexpr float ThrottleDeadZone = 0.02f;
constexpr float RollingSpeed = 1.0f;  // Faster than this, throttle against the motion brakes.
constexpr float WadingBelow = -0.2f;
constexpr float WadingDrive = 0.25f;
constexpr float HoldBelowSpeed = 1.2f;
constexpr float HoldBelowShock = 0.12f;

constexpr float LevelFromDrive = 0.7f;
constexpr float LevelFromSpeed = 0.3f;
constexpr float LevelRate = 4.0f;

constexpr float DriftReverseFrom = -1.5f;
constexpr float DriftSteerGain = 1.5f;
constexpr float DriftDriveFadeSpeed = 9.0f;
constexpr float DriftMinDrive = 0.15f;
constexpr float DriftBrakeBelow = 0.3f;  // Of the steering's commitment.
constexpr float DriftBrakeShare = 0.6f;
constexpr float DriftGain = 6.0f;
constexpr float DriftMovingFrom = 1.5f;
constexpr float DriftStraightFrom = 0.9f;  // The cosine of the slide's angle.
constexpr float DriftSpinningFrom = 0.5f;
constexpr float DriftSteeringFrom = 0.1f;
constexpr float DriftFade = 0.4f;  // The yaw rate given up at speed.
constexpr float DriftFadeFromSpeed = 8.0f;
constexpr float DriftFadeSpeedRange = 12.0f;

// The lock narrows with speed, but opens up again for steering into a slide.
float SteeringLock(const CarTuning& car, float steerAxis, CarMotion motion) {
    const float lock =
        car.SteerLow + Min(std::abs(motion.Forward) / SteerFadeSpeed, 1.0f) * (car.SteerHigh - car.SteerLow);
    const float slide = motion.Forward > CounterFromSpeed ? std::atan2(motion.Sideways, motion.Forward) : 0.0f;
    return slide * steerAxis > 0.0f ? Max(lock, Min(std::abs(slide) + CounterExtra, CounterMax)) : lock;
}

Pedals ByThrottle(const CarTuning& car, float throttle, float speed) {
    if (throttle > ThrottleDeadZone) {
        if (speed < -RollingSpeed) return {.Brake = throttle * car.BrakeForce};
        return {.Drive = throttle * car.EngineForce * Max(0.0f, 1.0f - Square(speed / car.MaxSpeed))};
    }
    if (throttle < -ThrottleDeadZone) {
        if (speed > RollingSpeed) return {.Brake = -throttle * car.BrakeForce};
        return {.Drive = throttle * car.ReverseForce * Clamp01(speed / car.ReverseMax + 1.0f)};
    }
    return {};
}

// Steering hard drives the car round, and letting go brakes it.
Pedals BySteering(const CarTuning& car, float steerAxis, float speed) {
    const float direction = speed >= DriftReverseFrom ? 1.0f : -1.0f;
    const float commitment = Min(1.0f, std::abs(steerAxis) * DriftSteerGain);
    const float fade = Clamp(speed * direction / -DriftDriveFadeSpeed + 1.0f, DriftMinDrive, 1.0f);
    return {.Drive = direction * car.EngineForce * car.DriftDrive * commitment * fade,
            .Brake = commitment < DriftBrakeBelow
                         ? (1.0f - commitment / DriftBrakeBelow) * car.BrakeForce * DriftBrakeShare
                         : 0.0f,
            .Drifting = true};
}

// Reversing turns the other way; in the middle of a spin, the car keeps the way it is turning.
float DriftSense(float steerAxis, CarMotion motion, float yawRate) {
    const float speed = std::sqrt(Square(motion.Forward) + Square(motion.Sideways));
    const float straightness = speed > DriftMovingFrom ? motion.Forward / speed : 1.0f;
    if (straightness < -DriftStraightFrom) return -1.0f;
    if (straightness > DriftStraightFrom || std::abs(yawRate) <= DriftSpinningFrom ||
        std::abs(steerAxis) <= DriftSteeringFrom)
        return 1.0f;
    return Sign(yawRate * steerAxis);
}

}  // namespace

float Steered(float angle, const CarTuning& car, float steerAxis, CarMotion motion, float dt) {
    const float target = steerAxis * SteeringLock(car, steerAxis, motion);
    const bool returning = std::abs(target) < std::abs(angle) || target * angle < 0.0f;
    return angle + Limit(target - angle, (returning ? SteerReturn : SteerRate) * dt);
}

Pedals PedalsOf(const VehicleState& state, const CarTuning& car, const VehicleInput& input, float forwardSpeed) {
    const bool drifting = input.Drift && !input.Pin && !input.Coast && !input.Parked;
    Pedals pedals =
        drifting ? BySteering(car, input.Steer, forwardSpeed) : ByThrottle(car, input.Throttle, forwardSpeed);
    if (state.Pos.Y < WadingBelow) pedals.Drive *= WadingDrive;
    const bool leftAlone =
        std::abs(input.Throttle) <= ThrottleDeadZone && !input.Handbrake && !drifting && !input.Coast;
    pedals.Holding = leftAlone && std::abs(forwardSpeed) < HoldBelowSpeed && state.Shock < HoldBelowShock;
    return pedals;
}

float Revved(float level, const CarTuning& car, float drive, float forwardSpeed, float dt) {
    const float target = Clamp01(std::abs(drive) / car.EngineForce) * LevelFromDrive +
                         std::abs(forwardSpeed) / car.MaxSpeed * LevelFromSpeed;
    return level + (target - level) * Min(1.0f, LevelRate * dt);
}

float DriftTorque(const CarTuning& car, float steerAxis, CarMotion motion, float yawRate) {
    const float fade = DriftFade * Clamp01((std::abs(motion.Forward) - DriftFadeFromSpeed) / DriftFadeSpeedRange);
    const float wanted = DriftSense(steerAxis, motion, yawRate) * steerAxis * car.DriftYawRate * (1.0f - fade);
    return Limit((wanted - yawRate) * DriftGain * car.Mass, car.DriftTorque);
}

}  // namespace OstrelKethra::Shared::BuggySim
