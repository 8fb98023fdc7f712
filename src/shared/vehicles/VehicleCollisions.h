// Keeps a vehicle out of the world's solids and of other vehicles, once per substep. Only the stepped vehicle is ever
// changed: the other one takes its share in its own step.
#pragma once

#include "shared/vehicles/VehicleSim.h"

namespace OstrelKethra::Shared::VehicleSim {

struct ImpulseLaw {
    float Restitution = 0.0f;
    float Friction = 0.0f;
    float Scale = 1.0f;
};

// The footprint against the solids, then a car's body box against those of other cars.
void Collide(VehicleState& state, const VehicleDef& def, const CollisionWorld& world, int ignoreEntity, bool driven,
             Contact& contact);
void CarBodies(VehicleState& state, const VehicleDef& def, const CollisionWorld& world, int ignoreEntity, bool driven,
               Contact& contact);

// One impulse at `point` against a surface that moves at `surfaceVelocity`.
void Impulse(VehicleState& state, const VehicleDef& def, Vec3 point, Vec3 normal, ImpulseLaw law, Vec3 surfaceVelocity);
// One impulse against another car, scaled by `softness`. Returns the closing speed before it.
float BodyImpulse(VehicleState& state, const VehicleDef& def, const Solid& other, Vec3 point, Vec3 normal,
                  float softness);

// The change of velocity along `direction`, at the end of the lever `arm`, per unit of impulse there.
float Mobility(const VehicleState& state, const VehicleDef& def, Vec3 arm, Vec3 direction);
// The part of an overlap with a movable body that is pushed out. A vehicle driving straight at it stays pressed against
// it, so that it can shove.
float PushedDepth(const VehicleState& state, Vec3 normal, float depth);

}  // namespace OstrelKethra::Shared::VehicleSim
