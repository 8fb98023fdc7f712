/*
 * Places the camera for each frame of a ride. Update first lets SteerLook turn the look angles,
 * then builds a pose from them with SeatView or ChaseView, and last lays the jolt over it, so a
 * crash shakes either view without altering the look. The views clamp copies of the angles and
 * leave the look as it was. Jolt only stores the blow; CameraJolt plays it out over the updates
 * that follow.
 */
#include "vehicles/VehicleCamera.h"

#include <cmath>

#include "net/client/vehicles/ClientVehicle.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "settings/Settings.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

struct ChaseTuning {
    float Distance;  // At a standstill.
    float PivotHeight;
    float RestPitch;
    float TravelShare;  // How far it swings from the body's heading towards the way the vehicle really goes.
};

constexpr ChaseTuning CarChase{5.6f, 1.05f, 11, 0.45f};
constexpr ChaseTuning CopterChase{9.5f, 0.9f, 14, 0};

constexpr float FullSpeed = 25;  // m/s: here the chase view stops widening.
constexpr float DistancePerSpeed = 0.06f;
constexpr float TravelSpeed = 4;
constexpr float ChaseFieldOfView = 68;
constexpr float FullSpeedFieldOfView = 78;
constexpr float LowestChasePitch = -15;
constexpr float HighestChasePitch = 65;
constexpr float WallMargin = 0.35f;
constexpr float ClosestChase = 1.2f;
constexpr float GroundClearance = 0.45f;
constexpr float LookAhead = 2;

constexpr Vector3 SeatEye{0, 0.72f, 0.06f};
constexpr float SeatFieldOfView = 72;
constexpr float SeatRestPitch = 4;
constexpr float LowestSeatPitch = -60;
constexpr float HighestSeatPitch = 70;
constexpr float WidestSeatYaw = 150;

constexpr float RecentreAfter = 1.1f;
constexpr float RecentreRate = 2;
constexpr float TouchRecentreRate = 2.5f;
constexpr float JoltDecay = 2.2f;

const ChaseTuning& TuningOf(const ClientVehicle& vehicle) {
    return vehicle.Kind == VehicleKind::Minicopter ? CopterChase : CarChase;
}

// The yaw that an idle look returns to. Going forward at over 4 m/s, a car's is drawn 0.45 of the
// way to its velocity: a body at 0 and travel at 20 degrees give 9. In reverse it stays with the
// body, or the view would swing round towards the front.
float Heading(const ClientVehicle& vehicle) {
    const VehicleState& state = vehicle.State;
    const bool travelling = state.HorizontalSpeed() > TravelSpeed && Vec3::Dot(state.Vel, state.Rot.Forward()) > 0;
    return LerpAngle(state.Rot.Yaw(), ToVector3(state.Vel).Yaw(), travelling ? TuningOf(vehicle).TravelShare : 0);
}

void SteerLook(LookAngles& look, const VehicleShot& shot, float dt) {
    // NaN compares equal to nothing, itself included, hence isnan. A script sets the look outright
    // on every update, however recently the player moved it.
    if (!std::isnan(shot.ScriptYaw)) {
        look.Yaw = shot.Vehicle.State.Rot.Yaw() + shot.ScriptYaw;
        look.Pitch = shot.ScriptPitch;
    } else if (look.LookIdle > RecentreAfter) {
        const float share = DampFactor(Settings::TouchMode() ? TouchRecentreRate : RecentreRate, dt);
        look.Yaw = Repeat(LerpAngle(look.Yaw, Heading(shot.Vehicle), share), 360);
        look.Pitch = Lerp(look.Pitch, shot.FirstPerson ? SeatRestPitch : TuningOf(shot.Vehicle).RestPitch, share);
    }
}

Pose SeatView(const LookAngles& look, const VehicleShot& shot) {
    const VehicleState& state = shot.Vehicle.State;
    const Pose seat{ToVector3(VehicleDefs::SeatPos(state, shot.Vehicle.Kind, shot.Seat)), ToQuaternion(state.Rot)};
    // The look's yaw is in the world, while the seat's pose turns with the vehicle, so only the
    // difference is applied. A vehicle at 90 and a look at 280 differ by -170, which is held at
    // -150.
    const float yaw = Clamp(DeltaAngle(state.Rot.Yaw(), look.Yaw), -WidestSeatYaw, WidestSeatYaw);
    return seat * Pose{SeatEye, Quaternion::Euler(Clamp(look.Pitch, LowestSeatPitch, HighestSeatPitch), yaw, 0)};
}

Pose ChaseView(const LookAngles& look, const VehicleShot& shot) {
    const VehicleState& state = shot.Vehicle.State;
    const ChaseTuning& tuning = TuningOf(shot.Vehicle);
    const Vector3 pivot = ToVector3(state.Pos) + Vector3::Up * tuning.PivotHeight;
    const Vector3 direction =
        Quaternion::Euler(Clamp(look.Pitch, LowestChasePitch, HighestChasePitch), look.Yaw, 0).Forward();

    // A car at 10 m/s is seen from 5.6 + 0.6 = 6.2 m, and from 25 m/s on, from 7.1 m.
    float distance = shot.ScriptDistance > 0 ? shot.ScriptDistance
                                             : tuning.Distance + DistancePerSpeed * Min(state.Speed(), FullSpeed);
    const std::optional<RayHit> wall =
        shot.World.Raycast(ToVec3(pivot), ToVec3(-direction), distance, RayFilter::BlockersOnly);
    // A wall 3 m behind the pivot brings the camera in to 2.65 m.
    if (wall && wall->Distance < distance) distance = Max(wall->Distance - WallMargin, ClosestChase);

    Vector3 position = pivot - direction * distance;
    // The floor is never taken as lower than 0, so the camera stays at least 0.45 up even where
    // the ground lies deeper.
    const float ground = Max(shot.World.GroundHeight(position.X, position.Z, position.Y + 2), 0.0f);
    position.Y = Max(position.Y, ground + GroundClearance);
    // Aims at a point beyond the pivot. This is the same as `direction` until the ground lifts the
    // camera, which then tips down to keep the vehicle in view.
    return {position, Quaternion::LookRotation(pivot + direction * LookAhead - position)};
}

}  // namespace

void VehicleCamera::Jolt(Vector3 normal, float severity) {
    _joltDir = normal;
    // The lurch starts over with each crash, while a stronger jolt that is still running keeps its
    // strength.
    _joltPhase = 0;
    _jolt = Max(_jolt, 0.3f + 0.7f * severity);
}

// A rattle, and one lurch into what was hit.
Pose VehicleCamera::CameraJolt(const Pose& view, float dt) {
    if (_jolt <= 0) return view;
    _joltPhase += dt;
    _jolt = Max(0.0f, _jolt - JoltDecay * dt);

    const float time = 41 * Time::Now();
    const Vector3 rattle =
        Vector3{std::sin(time), std::sin(1.3f * time + 1), std::sin(0.9f * time + 2)} * (0.05f * Square(_jolt));
    // Half a sine wave: Min holds it at Pi, where it is 0, after about 0.35 s, so the lurch comes
    // only once. The minus sends it against the normal.
    const Vector3 lurch = _joltDir * (-0.22f * _jolt * std::sin(Min(9 * _joltPhase, Pi)));
    const Vector3 wobble{2.5f * std::sin(1.1f * time), 1.5f * std::sin(0.8f * time + 1), 3 * std::sin(1.5f * time + 2)};
    return {view.Position + rattle + lurch, view.Rotation * Quaternion::Euler(wobble * Square(_jolt))};
}

void VehicleCamera::Update(Camera& camera, LookAngles& look, const VehicleShot& shot, float dt) {
    SteerLook(look, shot, dt);
    camera.GetNode()->SetPose(CameraJolt(shot.FirstPerson ? SeatView(look, shot) : ChaseView(look, shot), dt));
    camera.FieldOfView = shot.FirstPerson
                             ? SeatFieldOfView
                             : Lerp(ChaseFieldOfView, FullSpeedFieldOfView, shot.Vehicle.State.Speed() / FullSpeed);
}

}  // namespace OstrelKethra::Client
