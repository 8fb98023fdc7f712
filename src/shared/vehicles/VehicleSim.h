// The step that advances a vehicle by one tick, and the records and queries that its force models share. The server
// runs it for every vehicle and the client for the one it drives, and both must get the same bits: the order of every
// operation in this folder is part of that contract. One thread at a time per collision world.
#pragma once

#include "shared/vehicles/VehicleDef.h"
#include "shared/vehicles/VehicleInput.h"
#include "shared/vehicles/VehicleState.h"

namespace OstrelKethra::Shared {

class CollisionWorld;
struct Solid;

namespace VehicleSim {

inline constexpr int Substeps = 5;
inline constexpr float Gravity = -11.0f;
inline constexpr float CeilingHeight = 220.0f;  // The copter's lift fades above this.
inline constexpr float MovableSlop = 0.25f;     // How far a vehicle may press into another that it drives into.

// The force and the torque about the centre of mass gathered in one substep, in world axes.
struct Accum {
    Vec3 F;
    Vec3 T;

    void AddAt(Vec3 force, Vec3 point, Vec3 centreOfMass) {
        F += force;
        T += Vec3::Cross(point - centreOfMass, force);
    }
};

// What one step met.
struct Contact {
    // The first other vehicle that was touched.
    const Solid* Other = nullptr;
    Vec3 Impulse;  // That this vehicle got from it.
    Vec3 Point;
    float Closing = 0.0f;

    // The largest horizontal change of velocity that a static solid caused.
    float Crash = 0.0f;
    Vec3 CrashPoint;
    Vec3 CrashNormal;

    bool Resolved = false;  // This vehicle answered the contact with `Other`, rather than leaving that to it.
};

// A car's body box on the ground plane. Its right axis is (FZ, -FX).
struct BodyBox {
    float X = 0.0f, Z = 0.0f;    // Centre.
    float FX = 0.0f, FZ = 1.0f;  // Unit forward.
    float HalfLength = 0.0f;
    float HalfWidth = 0.0f;

    Vec3 Centre() const { return {X, 0.0f, Z}; }
    Vec3 Forward() const { return {FX, 0.0f, FZ}; }
    Vec3 Right() const { return {FZ, 0.0f, -FX}; }
};

// Advances `state` by `dt` and returns the hit points lost. `driven` says that the input is a driver's; without one the
// vehicle is parked. The vehicle's own solid, entity -`id`, is ignored, and moving it is the caller's business.
float Step(VehicleState& state, VehicleKind kind, const VehicleInput& input, bool driven, float dt,
           const CollisionWorld& world, int id, Contact& contact);
float Step(VehicleState& state, VehicleKind kind, const VehicleInput& input, bool driven, float dt,
           const CollisionWorld& world, int id);

// Puts a capsized, slow vehicle that is near the ground back on its wheels.
void TryRight(VehicleState& state, const CollisionWorld& world);
bool Capsized(const VehicleState& state);

// The terrain or platform under (x, z) for a probe that starts at `fromY`, and the normal that goes with that height.
float Ground(const CollisionWorld& world, float x, float z, float fromY);
Vec3 GroundNormal(const CollisionWorld& world, float x, float z, float groundY);
// The inverse inertia applied to a world vector.
Vec3 InvInertia(const VehicleState& state, const VehicleDef& def, Vec3 vector);
BodyBox BoxOf(const VehicleState& state, const VehicleDef& def);

}  // namespace VehicleSim
}  // namespace OstrelKethra::Shared
