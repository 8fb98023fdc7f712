/*
 * Works out the truck's tuning, collision shapes and axle positions from the wreck model's
 * measurements, and does its fuel and repair arithmetic. Wheel, Front, Back and ModelOffset all
 * subtract AxleZ, which turns a z of the model into one of the vehicle. Tuning is built from
 * Wheel, and Def from Tuning and the body's extents. That order runs one way: if MakeTuning called
 * Def, it could re-enter a static still being built.
 */
#include "shared/vehicles/TruckSim.h"

#include <cmath>

#include "base/Math.h"
#include "shared/world/wrecks/WreckShapes.h"

namespace OstrelKethra::Shared::TruckSim {
namespace {

constexpr float MountY = -0.346f;
constexpr float MirrorWidth = 0.1f;  // The wreck's extents include what sticks out of the body.
constexpr float BodyCapsuleRadius = 0.56f;
constexpr float WheelCircleRadius = 0.44f;
constexpr float BedFront = -0.9f;

// clang-format off
CarTuning MakeTuning() {
    return {
        .Mass = Mass, .WheelRadius = WreckShapes::TruckWheelRadius, .Rest = 0.3f, .Travel = 0.3f,
        .Wheels = {Wheel(0), Wheel(1), Wheel(2), Wheel(3)},
        .Spring = 45000, .Damper = 4300, .BumpStop = 210000, .AntiRoll = 9000,
        .MaxSpeed = MaxSpeed, .EngineForce = 8100, .ReverseForce = 9000, .ReverseMax = 8, .BrakeForce = 19000,
        .FrontDrive = 0.15f, .RollingResistance = 20, .AirDrag = 1.6f,
        .GripLat = 0.86f, .GripLong = 0.95f, .SteerLow = 0.52f, .SteerHigh = 0.17f, .YawDamping = 620,
        .BandBottom = -0.6f, .ClimbsRocks = false,
        .DriftRearGrip = 0.5f, .DriftYawRate = 1.8f, .DriftTorque = 30000, .DriftDrive = 0.5f,
    };
}

// Heights are relative to the truck's origin, not the ground. The door points stand 0.05 outside
// halfWidth, which makes them the widest of the hull.
std::vector<Vec3> HullOf(float halfWidth, float top) {
    const float roof = top - 0.1f;
    return {{-0.6f, roof, 0.6f},                  {0.6f, roof, 0.6f},                  // Cab.
            {-0.6f, roof, -0.35f},                {0.6f, roof, -0.35f},
            {-halfWidth, -0.3f, Front() - 0.2f},  {halfWidth, -0.3f, Front() - 0.2f},  // Under the nose.
            {-halfWidth, -0.35f, Back() + 0.2f},  {halfWidth, -0.35f, Back() + 0.2f},  // Under the tail.
            {-halfWidth, 0.45f, Back() + 0.1f},   {halfWidth, 0.45f, Back() + 0.1f},   // Tailgate.
            {-0.05f - halfWidth, 0.2f, 0},        {halfWidth + 0.05f, 0.2f, 0}};       // Doors.
}
// clang-format on

// Three capsules side by side.
std::vector<CircleShape> BodyShape(float halfWidth) {
    std::vector<CircleShape> shape;
    // The outer centres are set in by the radius, so the sides end exactly at halfWidth: with 1.0
    // they lie at -0.44, 0 and 0.44. The ends are set in along z in the same way.
    for (const float x : {BodyCapsuleRadius - halfWidth, 0.0f, halfWidth - BodyCapsuleRadius}) {
        shape.emplace_back(x, Back() + BodyCapsuleRadius, x, Front() - BodyCapsuleRadius, BodyCapsuleRadius);
    }
    return shape;
}

std::vector<CircleShape> Footprint(float halfWidth) {
    std::vector<CircleShape> circles = BodyShape(halfWidth);
    for (const Vec3 wheel : Tuning().Wheels) circles.emplace_back(wheel.X, wheel.Z, WheelCircleRadius);
    return circles;
}

VehicleDef MakeDef() {
    const WreckShape& wreck = WreckShapes::Truck();
    // The narrower side decides, as the shapes are symmetric: extents of -1.05 and 1.1 give 1.05 -
    // 0.1 = 0.95.
    const float halfWidth = Min(-wreck.MinX, wreck.MaxX) - MirrorWidth;
    // From a height above the ground to one above the origin, which rides RideHeight up.
    const float top = wreck.Height - RideHeight;
    // clang-format off
    return {
        .Kind = VehicleKind::Truck, .Name = "Ржавый пикап", .Mass = Mass, .Inertia = {4500, 4800, 1100}, .MaxHp = 9000,
        .Seats = {{-0.42f, 0.12f, 0.08f}, {0.42f, 0.12f, 0.08f}},
        .RideHeight = RideHeight,
        .Circles = Footprint(halfWidth), .BandBottom = Tuning().BandBottom, .BandTop = top,
        .Shape = BodyShape(halfWidth), .Hull = HullOf(halfWidth, top),
        .SolidRadius = 1.2f, .SolidBottom = -0.85f, .SolidTop = top,
        .ImpactThreshold = 5, .ImpactDamage = 6,
        .StorageLocal = {0, 0.05f, ((Back() + 0.2f) + BedFront) / 2 + 0.05f}, .StorageSize = {1.8f, 0.3f, 1.5f}, .Slots = 12,
        .BoxHalfW = halfWidth, .BoxFront = Front(), .BoxBack = Back(),
    };
    // clang-format on
}

}  // namespace

const CarTuning& Tuning() {
    // Built on the first call, when the wreck's data is needed, and shared by reference from then
    // on.
    static const CarTuning tuning = MakeTuning();
    return tuning;
}

const VehicleDef& Def() {
    static const VehicleDef def = MakeDef();
    return def;
}

float AxleZ() {
    return (WreckShapes::TruckWheels[0].Z + WreckShapes::TruckWheels[2].Z) * 0.5f;
}

// The wreck's wheels sit a little askew, so each axle is evened out.
Vec3 Wheel(int index) {
    // The index must be 0 to 3. Flipping its lowest bit gives the other wheel of the axle: 0 and
    // 1, 2 and 3.
    const Vec3 wheel = WreckShapes::TruckWheels[index];
    const Vec3 partner = WreckShapes::TruckWheels[index ^ 1];
    const float halfTrack = (std::abs(wheel.X) + std::abs(partner.X)) * 0.5f;
    // Even indices are on the left, at negative x. Both wheels of an axle get the same z and
    // mirrored x.
    return {index % 2 == 0 ? -halfTrack : halfTrack, MountY, (wheel.Z + partner.Z) * 0.5f - AxleZ()};
}

float Front() {
    return WreckShapes::Truck().MaxZ - AxleZ();
}

float Back() {
    return WreckShapes::Truck().MinZ - AxleZ();
}

Vec3 ModelOffset() {
    return {0.0f, -RideHeight, -AxleZ()};
}

float Burn(float throttle, float dt) {
    // Idling takes its share first and the throttle fills the rest, so the rate never exceeds 1:
    // half throttle gives 0.5 * 0.9 + 0.1 = 0.55 seconds per second. Reverse costs as much as
    // forward.
    return (Min(1.0f, std::abs(throttle)) * (1.0f - IdleBurn) + IdleBurn) * dt;
}

bool EngineRuns(std::uint8_t status) {
    // Either status bit alone stops the engine.
    return status == 0;
}

int Missing(int index, std::span<const int> brought) {
    // An index outside Repair throws here, before `brought` is read. A surplus counts as nothing
    // missing: 25 of 40 leaves 15, and 50 leaves 0.
    const int needed = Repair.at(index).Count;
    return Max(0, needed - (index < std::ssize(brought) ? brought[index] : 0));
}

bool Repaired(std::span<const int> brought) {
    for (int index = 0; index < std::ssize(Repair); ++index) {
        if (Missing(index, brought) > 0) return false;
    }
    return true;
}

}  // namespace OstrelKethra::Shared::TruckSim
