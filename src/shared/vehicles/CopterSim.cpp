#include "shared/vehicles/CopterSim.h"

#include <cmath>

#include "shared/vehicles/CopterSkids.h"
#include "shared/vehicles/SimMath.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared::CopterSim {
namespace {

using namespace VehicleSim;

constexpr float Weight = Mass * -Gravity;
constexpr float StickDeadZone = 0.05f;

// Thrust.
constexpr float MaxThrustG = 1.9f;
constexpr float VertGain = 3.0f;
constexpr float MinUprightness = 0.4f;  // Tilted further, thrust no longer makes up for it.
constexpr float GroundEffect = 0.18f;
constexpr float GroundEffectHeight = 2.0f * RotorRadius;
constexpr float CushionSinkRate = 3.0f;
constexpr float CeilingFade = 30.0f;
constexpr float FlareHeight = 5.0f;  // Below this the descent slows...
constexpr float FlarePerMetre = 0.8f;
constexpr float TouchdownRate = 0.7f;  // ...to this at the ground.
constexpr float RestingHeight = 0.3f;
constexpr float RestingClimb = 0.5f;
constexpr float RestingThrust = 0.75f * Weight;

// Attitude.
constexpr float ControlFromSpool = 0.35f;
constexpr float ControlSpoolRange = 0.45f;
constexpr float IdleSpinDamping = 60.0f;
constexpr float HoverFromHeight = 0.6f;
constexpr float HoverBrake = 0.05f;  // Radians per m/s of drift.
constexpr float HoverBrakeTilt = 0.28f;
constexpr float LevelGain = 3.2f;
constexpr float MaxRate = 1.9f;
constexpr float RateGain = 7.0f;
constexpr float YawRate = 1.5f;
constexpr float YawGain = 5.0f;
constexpr float PedalDeadZone = 0.1f;
constexpr float CruiseFromSpeed = 4.0f;
constexpr float CruiseSpeedRange = 14.0f;
constexpr float YawPerBank = 1.1f;
constexpr float YawPerSideslip = 0.6f;

constexpr float DragH = 0.85f;
constexpr float DragLinear = 0.12f;
constexpr float DragV = 2.2f;

// Rotor strikes.
constexpr float StrikeFromSpool = 0.25f;
constexpr float DiscHalfThickness = 0.12f;
constexpr float StrikeThrowSpeed = 1.5f;
constexpr float StrikeSpinKept = 0.9f;
constexpr float StrikeDamage = 22.0f;

float WantedClimb(float lift, bool driven, float height) {
    if (!driven) return -DescentRate;
    const float climb = lift * (lift > 0.0f ? ClimbRate : DescentRate);
    return climb < 0.0f && height < FlareHeight ? Max(climb, -(height * FlarePerMetre + TouchdownRate)) : climb;
}

// Sitting on the ground and not asked to rise: the rotor then carries a share of the weight, ready for take-off.
bool Resting(const VehicleState& state, float lift, float height) {
    return height < RestingHeight && lift <= StickDeadZone && state.Vel.Y < RestingClimb;
}

// At full spool.
float Thrust(const VehicleState& state, float lift, bool driven, float height) {
    const float climb = state.Vel.Y;
    if (Resting(state, lift, height)) return RestingThrust;

    float thrust = ((WantedClimb(lift, driven, height) - climb) * VertGain - Gravity) * Mass /
                   Max(state.Rot.Up().Y, MinUprightness);
    const float cushion = GroundEffect * Clamp01(1.0f - height / GroundEffectHeight);
    if (climb < 0.0f) thrust += cushion * Weight * Min(1.0f, climb / -CushionSinkRate);
    if (state.Pos.Y > CeilingHeight) thrust *= Max(0.0f, 1.0f - (state.Pos.Y - CeilingHeight) / CeilingFade);
    return Clamp(thrust, 0.0f, (1.0f + cushion) * (Weight * MaxThrustG));
}

// How far a body axis points below the horizon, radians.
float Dip(Vec3 axis) {
    return std::asin(Limit(-axis.Y, 1.0f));
}

// How fast to dip a body axis: towards what the stick asks, or, hands off in the air, against the drift along it.
float WantedTiltRate(const VehicleState& state, Vec3 axis, float stick, float height) {
    float tilt = stick * MaxTilt;
    if (std::abs(stick) < StickDeadZone && height > HoverFromHeight) {
        tilt = Limit(-HoverBrake * Vec3::Dot(Horizontal(state.Vel), Horizontal(axis).Normalized()), HoverBrakeTilt);
    }
    return Limit((tilt - Dip(axis)) * LevelGain, MaxRate);
}

// At speed and with the pedals alone, the copter turns into its bank and its sideslip like an aircraft.
float WantedYawRate(const VehicleState& state, float pedals) {
    const float asked = pedals * YawRate;
    const float speed = state.HorizontalSpeed();
    if (!(speed > CruiseFromSpeed && std::abs(pedals) < PedalDeadZone)) return asked;
    const Vec3 right = state.Rot.Right();
    const float cruise = Min(1.0f, (speed - CruiseFromSpeed) / CruiseSpeedRange);
    return asked + (Dip(right) * YawPerBank * cruise +
                    cruise * YawPerSideslip * Vec3::Dot(Horizontal(state.Vel) / speed, right));
}

Vec3 AttitudeTorque(const VehicleState& state, const VehicleInput& input, float height) {
    const float authority = (state.Rotor - ControlFromSpool) / ControlSpoolRange;
    if (authority <= 0.0f) return -(state.AngVel * IdleSpinDamping);

    const Vec3 wanted(WantedTiltRate(state, state.Rot.Forward(), input.Throttle, height),
                      WantedYawRate(state, input.Steer), -WantedTiltRate(state, state.Rot.Right(), input.Roll, height));
    const Vec3 error = wanted - state.Rot.Unrotate(state.AngVel);
    const Vec3 inertia = VehicleDefs::Minicopter().Inertia;
    const Vec3 torque(error.X * inertia.X * RateGain, error.Y * inertia.Y * YawGain, error.Z * inertia.Z * RateGain);
    return state.Rot.Rotate(torque * Min(authority, 1.0f));
}

void Drag(const VehicleState& state, Accum& sum) {
    sum.F -= Horizontal(state.Vel) * (state.HorizontalSpeed() * DragH + DragLinear * Mass);
    sum.F.Y -= state.Vel.Y * std::abs(state.Vel.Y) * DragV;
}

}  // namespace

float Forces(VehicleState& state, const VehicleInput& input, bool driven, float dt, const CollisionWorld& world,
             Accum& sum) {
    state.Rotor = driven ? Min(1.0f, state.Rotor + dt / SpoolUp) : Max(0.0f, state.Rotor - dt / SpoolDown);
    const Vec3 up = state.Rot.Up();
    const float height = HeightAboveGround(state, world);
    const float power = Square(state.Rotor);
    const float thrust = Thrust(state, input.Lift, driven, height);
    // On the ground the disc is held level, as a pilot holds it on a slope: tilted with the copter, the thrust would
    // lift the skids off the ground that they grip and leave the weight to slide downhill.
    const Vec3 thrustAxis = Resting(state, input.Lift, height) ? Vec3::Up : up;

    sum.F += thrustAxis * (power * thrust);
    sum.T += AttitudeTorque(state, input, height);
    Drag(state, sum);
    CopterSkids::Press(state, input, world, sum.F, sum);
    return thrustAxis.Y * power * thrust;
}

float RotorStrike(VehicleState& state, const CollisionWorld& world, int ignoreEntity, float dt) {
    if (state.Rotor < StrikeFromSpool) return 0.0f;
    Vec3 hub = state.ToWorld({0.0f, RotorY, 0.0f});
    const CirclePush push = world.PushCircle(
        hub.X, hub.Z, {hub.Y - DiscHalfThickness, hub.Y + DiscHalfThickness, RotorRadius, ignoreEntity});
    if (!push) return 0.0f;

    const Vec3 away(push.Normal.X, 0.0f, push.Normal.Z);
    if (const float leaving = Vec3::Dot(state.Vel, away); leaving < StrikeThrowSpeed)
        state.Vel += away * (StrikeThrowSpeed - leaving);
    state.AngVel *= StrikeSpinKept;
    return dt * StrikeDamage * static_cast<float>(Substeps) * state.Rotor;
}

float HeightAboveGround(const VehicleState& state, const CollisionWorld& world) {
    return state.Pos.Y + SkidY - Max(Ground(world, state.Pos.X, state.Pos.Z, state.Pos.Y), GameConfig::SeaLevel);
}

bool CanDismount(const VehicleState& state, const CollisionWorld& world) {
    return HeightAboveGround(state, world) < DismountMaxHeight && state.Speed() < DismountMaxSpeed;
}

}  // namespace OstrelKethra::Shared::CopterSim
