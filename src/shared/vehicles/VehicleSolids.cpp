/*
 * Builds the collision solid that stands for a vehicle and keeps it in line with the vehicle's
 * state. `MakeSolid` only creates it; adding it to the world is left to the caller. `MoveSolid`
 * refreshes the inner shape and velocity on every call, but takes the solid out and puts it back
 * only when its bounds have to move.
 */
#include "shared/vehicles/VehicleSolids.h"

#include "base/Math.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleSim.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared::VehicleSolids {
namespace {

constexpr float MinMove = 0.01f;

// Compares with the bounds last stored, not with the previous call, so a slow creep adds up until
// it reaches `MinMove`.
bool HasMoved(const Solid& solid, const VehicleDef& def, Vec3 position) {
    return Max(std::abs(solid.CentreX() - position.X), std::abs(solid.CentreZ() - position.Z),
               std::abs(solid.Y0 - (position.Y + def.SolidBottom))) >= MinMove;
}

}  // namespace

SolidPtr MakeSolid(VehicleKind kind, int id, const VehicleState& state) {
    const VehicleDef& def = VehicleDefs::Get(kind);
    // The negated id is the entity that `VehicleSim::Step` ignores, which keeps a vehicle from
    // hitting itself.
    const SolidPtr solid =
        Solid::Cylinder(SolidKind::Vehicle, WrapSub(0, id), state.Pos.X, state.Pos.Z, VehicleDefs::Reach(def),
                        state.Pos.Y + def.SolidBottom, state.Pos.Y + def.SolidTop);
    solid->Mass = def.Mass;
    solid->Boxed = def.HasBox();
    solid->YawInertia = def.Inertia.Y;
    PlaceCircles(*solid, def, state);
    return solid;
}

// Circles are rebuilt from the full rotation, so a vehicle that turns on the spot is still up to
// date although its bounds stay put.
void PlaceCircles(Solid& solid, const VehicleDef& def, const VehicleState& state) {
    solid.Circles.clear();
    for (const CircleShape& shape : def.SolidShape()) {
        const Vec3 start = state.ToWorld(shape.Start()), end = state.ToWorld(shape.End());
        solid.Circles.push_back({start.X, start.Z, end.X, end.Z, shape.R});
    }
    solid.ComX = state.Pos.X;
    solid.ComZ = state.Pos.Z;
    solid.AngVelY = state.AngVel.Y;
    if (!def.HasBox()) return;

    const VehicleSim::BodyBox box = VehicleSim::BoxOf(state, def);
    solid.BoxX = box.X;
    solid.BoxZ = box.Z;
    solid.BoxFX = box.FX;
    solid.BoxFZ = box.FZ;
    solid.BoxHL = box.HalfLength;
    solid.BoxHW = box.HalfWidth;
}

void MoveSolid(CollisionWorld& world, const SolidPtr& solid, VehicleKind kind, const VehicleState& state) {
    const VehicleDef& def = VehicleDefs::Get(kind);
    PlaceCircles(*solid, def, state);
    solid->VelX = state.Vel.X;
    solid->VelZ = state.Vel.Z;
    if (!HasMoved(*solid, def, state.Pos)) return;

    const float reach = VehicleDefs::Reach(def);
    // The bounds change only between `Remove` and `Add`, so they never shift while the world holds
    // the solid.
    world.Remove(solid);
    solid->X0 = state.Pos.X - reach;
    solid->X1 = state.Pos.X + reach;
    solid->Z0 = state.Pos.Z - reach;
    solid->Z1 = state.Pos.Z + reach;
    solid->Y0 = state.Pos.Y + def.SolidBottom;
    solid->Y1 = state.Pos.Y + def.SolidTop;
    world.Add(solid);
}

}  // namespace OstrelKethra::Shared::VehicleSolids
