// The queries that the step, the force models and the replication share.
#include "shared/core/GameConfig.h"
#include "shared/vehicles/SimMath.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::VehicleSim {
namespace {

constexpr float UprightFrom = 0.55f;    // The height of the body's up axis.
constexpr float PlatformAbove = 0.02f;  // Ground this far above the terrain is a solid's flat top.
constexpr float NormalReach = 0.7f;
constexpr float NoHeading = 0.001f;

constexpr float RightingMaxSpeed = 4.0f;
constexpr float RightingMaxHeight = 3.0f;
constexpr float RightingFloor = GameConfig::SeaLevel - 0.5f;  // In the sea, the vehicle comes up near the surface.
constexpr float RightingDrop = 1.4f;

// Standing on its nose or tail, a car points where its floor does.
Vec3 PlanHeading(Quat rotation) {
    for (const Vec3 heading : {Horizontal(rotation.Forward()), -Horizontal(rotation.Up())}) {
        if (const float length = heading.Length(); !(length < NoHeading)) return heading / length;
    }
    return Vec3::Forward;
}

}  // namespace

bool Capsized(const VehicleState& state) {
    return state.Rot.Up().Y < UprightFrom;
}

void TryRight(VehicleState& state, const CollisionWorld& world) {
    if (state.Rot.Up().Y > UprightFrom || state.Speed() > RightingMaxSpeed) return;
    const float ground = Ground(world, state.Pos.X, state.Pos.Z, state.Pos.Y + 1.0f);
    if (state.Pos.Y - ground > RightingMaxHeight) return;
    state.Rot = Quat::FromYaw(state.Rot.Yaw());
    state.Pos.Y = Max(ground, RightingFloor) + RightingDrop;
    state.Vel = {};
    state.AngVel = {};
}

float Ground(const CollisionWorld& world, float x, float z, float fromY) {
    return world.GroundHeight(x, z, fromY);
}

Vec3 GroundNormal(const CollisionWorld& world, float x, float z, float groundY) {
    const HeightField& field = world.Field;
    if (groundY > field.Sample(x, z) + PlatformAbove) return Vec3::Up;
    const float riseX = field.Sample(x + NormalReach, z) - field.Sample(x - NormalReach, z);
    const float riseZ = field.Sample(x, z + NormalReach) - field.Sample(x, z - NormalReach);
    return Vec3(-riseX, 2.0f * NormalReach, -riseZ).Normalized();
}

Vec3 InvInertia(const VehicleState& state, const VehicleDef& def, Vec3 vector) {
    const Vec3 local = state.Rot.Unrotate(vector);
    return state.Rot.Rotate({local.X / def.Inertia.X, local.Y / def.Inertia.Y, local.Z / def.Inertia.Z});
}

BodyBox BoxOf(const VehicleState& state, const VehicleDef& def) {
    const Vec3 heading = PlanHeading(state.Rot);
    const Vec3 centre = state.Pos + heading * ((def.BoxFront + def.BoxBack) / 2.0f);
    return {centre.X, centre.Z, heading.X, heading.Z, (def.BoxFront - def.BoxBack) / 2.0f, def.BoxHalfW};
}

}  // namespace OstrelKethra::Shared::VehicleSim
