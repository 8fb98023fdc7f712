/*
 * Advances a vehicle by splitting the step into equal substeps. Each one gathers gravity, drive,
 * hull and water forces in a fresh `Accum`, integrates them and then resolves collisions, while
 * `Contact` and `Tally` collect results across all substeps. Afterwards `Step` rights the vehicle
 * if asked, applies the jolt, undoes a state that is not finite, holds it on the island and turns
 * the remaining change of velocity into damage.
 */
#include "shared/vehicles/VehicleSim.h"

#include "shared/vehicles/BuggySim.h"
#include "shared/vehicles/CopterSim.h"
#include "shared/vehicles/SimMath.h"
#include "shared/vehicles/VehicleCollisions.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleImpacts.h"

namespace OstrelKethra::Shared::VehicleSim {
namespace {

constexpr float HullProbeHeight = 0.4f;
constexpr float HullFeel = 0.05f;
constexpr float HullMaxDepth = 0.5f;
constexpr float HullStiffness = 120000.0f;
constexpr float HullDamping = 9000.0f;
constexpr float HullFriction = 0.6f;
constexpr float HullPointsDown = 3.0f;  // That share the body's mass when it slides.
constexpr float SlidingFrom = 0.001f;
constexpr float OnWheelsFrom = 0.5f;  // The height of the body's up axis.

constexpr float SubmergedDepth = 1.5f;
constexpr float Buoyancy = 0.45f;  // Of the weight.
constexpr float WaterDrag = 1.6f;
constexpr float WaterSpinDrag = 1.5f;
constexpr float FloodedDepth = 0.8f;
constexpr float FloodDamage = 6.0f;  // Per second.

constexpr float JoltFromCrash = 2.0f;
constexpr float JoltMaxCrash = 12.0f;
constexpr float IslandHalfSize = 397.0f;

// Keeps only the server's pin and push. Axes, flip, drift and coast fall back to their defaults,
// so stale input cannot move a vehicle without a driver.
VehicleInput Parked(const VehicleInput& input) {
    return {.Handbrake = true, .Pin = input.Pin, .Push = input.Push, .Parked = true};
}

// The highest rock that carries the hull. A taller one is a wall to a car on its wheels, and the footprint meets it.
float HullRockCap(const VehicleState& state, const VehicleDef& def) {
    // No cap for the copter or for a car tipped past `OnWheelsFrom`: their hull may rest on rock
    // of any height.
    if (!VehicleDefs::IsCar(def.Kind) || !(state.Rot.Up().Y > OnWheelsFrom)) return MaxFloat;
    const bool crawling = def.Kind == VehicleKind::Buggy && BuggySim::RockLiftAt(state) >= BuggySim::RockLift;
    return state.Pos.Y + def.BandBottom + (crawling ? BuggySim::RockLift : 0.0f);
}

void Hull(const VehicleState& state, const VehicleDef& def, const CollisionWorld& world, Accum& sum) {
    const float rockCap = HullRockCap(state, def);
    for (const Vec3 local : def.Hull) {
        const Vec3 point = state.ToWorld(local);
        const float fromY = point.Y + HullProbeHeight;
        if (point.Y >= BuggySim::WheelGroundHeight(world, point.X, point.Z, fromY, HullFeel, rockCap)) continue;
        const auto [groundY, normal] = BuggySim::WheelGround(world, point.X, point.Z, fromY, HullFeel, rockCap);

        const Vec3 velocity = state.VelocityAt(point);
        // A spring with a damper: 0.1 m deep and sinking at 0.5 m/s along the normal gives 12000 +
        // 4500 = 16500. The depth is capped, so a deeply buried point is not flung out.
        const float pressure =
            Min(groundY - point.Y, HullMaxDepth) * HullStiffness - Vec3::Dot(velocity, normal) * HullDamping;
        // A point that leaves the ground fast enough makes the sum negative. It is skipped,
        // because ground can push but not pull.
        if (pressure <= 0.0f) continue;

        Vec3 force = normal * pressure;
        const Vec3 slide = Tangential(velocity, normal);
        if (const float speed = slide.Length(); speed > SlidingFrom) {
            // Friction is the smaller of 0.6 of the pressure and the `StoppingForce` for a third
            // of the body's mass, so a slow slide does not get the full friction.
            force -= slide / speed * Min(pressure * HullFriction, StoppingForce(def.Mass / HullPointsDown * speed));
        }
        sum.AddAt(force, point, state.Pos);
    }
}

// Returns the hit points lost to flooding.
float Water(const VehicleState& state, const VehicleDef& def, float dt, Accum& sum) {
    // Measured from the bottom of the body's band, not from the centre of mass. At a depth of 0.75
    // the vehicle counts as half submerged, and buoyancy carries 22.5% of its weight; even fully
    // submerged it carries only 45%.
    const float depth = GameConfig::SeaLevel - (state.Pos.Y + def.BandBottom);
    if (depth <= 0.0f) return 0.0f;
    const float submerged = Min(depth, SubmergedDepth) / SubmergedDepth;
    sum.F.Y += submerged * def.Mass * -Gravity * Buoyancy;
    sum.F -= state.Vel * (submerged * def.Mass * WaterDrag);
    sum.T -= state.AngVel * (submerged * def.Inertia.Y * WaterSpinDrag);
    // Flooding starts deeper than the drag does. `dt` is that of the substep, so the losses add up
    // to 6 points for a full second under water.
    return depth > FloodedDepth ? dt * FloodDamage : 0.0f;
}

void Integrate(VehicleState& state, const VehicleDef& def, const Accum& sum, float dt) {
    state.Vel += sum.F * (dt / def.Mass);
    state.AngVel += InvInertia(state, def, sum.T) * dt;
    // Uses the velocity just updated, and the torque above used the rotation from before the turn.
    // Swapping these lines changes the result, and server and client would no longer agree.
    state.Pos += state.Vel * dt;
    state.Rot = state.Rot.Integrate(state.AngVel, dt);
}

// What the substeps of one step add up.
struct Tally {
    float Lift = 0.0f;  // The upward velocity that the rotor gave.
    float Damage = 0.0f;
};

void Substep(VehicleState& state, const VehicleDef& def, const VehicleInput& input, bool driven, float dt,
             const CollisionWorld& world, int ownEntity, Contact& contact, Tally& tally) {
    const bool flies = def.Kind == VehicleKind::Minicopter;
    Accum sum{.F = {0.0f, def.Mass * Gravity, 0.0f}};
    if (flies) {
        // The rotor's upward velocity is summed so that `Step` can leave it out of the impact
        // damage.
        tally.Lift += dt * (CopterSim::Forces(state, input, driven, dt, world, sum) / def.Mass);
    } else {
        BuggySim::Forces(state, BuggySim::For(def.Kind), input, dt, world, sum);
    }
    Hull(state, def, world, sum);
    tally.Damage += Water(state, def, dt, sum);

    Integrate(state, def, sum, dt);
    state.Shock = Max(0.0f, state.Shock - dt * VehicleImpacts::ShockDecay);
    // Runs after the integration, so it sees the new position. A coasting or pinned vehicle is
    // passed as not driven, even with a driver aboard.
    Collide(state, def, world, ownEntity, driven && !input.Coast && !input.Pin, contact);
    if (flies) tally.Damage += CopterSim::RotorStrike(state, world, ownEntity, dt);
}

void Jolt(VehicleState& state, const VehicleDef& def, const Contact& contact) {
    // The impulse over the mass is the change of velocity from the other vehicle. The harder of
    // the two hits sets the shock, but only a crash into a static solid bumps the body, with at
    // most 12 * 0.3 = 3.6 m/s.
    const float hit = contact.Other ? Max(contact.Crash, contact.Impulse.Length() / def.Mass) : contact.Crash;
    state.Shock = Max(state.Shock, VehicleImpacts::ShockFrom(hit));
    if (contact.Crash > JoltFromCrash) {
        VehicleImpacts::Bump(state,
                             contact.CrashNormal * (Min(contact.Crash, JoltMaxCrash) * VehicleImpacts::WallBump));
    }
}

// Called once per axis, so a vehicle at the edge stops moving outward but still slides along it.
void KeepOnIsland(float& position, float& velocity) {
    if (!(std::abs(position) > IslandHalfSize)) return;
    position = Limit(position, IslandHalfSize);
    velocity = 0.0f;
}

float ImpactDamage(const VehicleDef& def, Vec3 velocityChange) {
    const float excess = velocityChange.Length() - def.ImpactThreshold;
    return excess > 0.0f ? excess * def.ImpactDamage : 0.0f;
}

}  // namespace

float Step(VehicleState& state, VehicleKind kind, const VehicleInput& input, bool driven, float dt,
           const CollisionWorld& world, int id, Contact& contact) {
    contact = {};
    const VehicleDef& def = VehicleDefs::Get(kind);
    const VehicleInput controls = driven ? input : Parked(input);
    // Serves both as the state to fall back on and as the velocity that the damage is measured
    // from.
    const VehicleState start = state;

    Tally tally;
    for (int substep = 0; substep < Substeps; ++substep) {
        // The vehicle's own solid has the entity number -`id`, which `Collide` and `RotorStrike`
        // receive as `ownEntity`.
        Substep(state, def, controls, driven, dt / static_cast<float>(Substeps), world, WrapSub(0, id), contact, tally);
    }
    // Righting clears both velocities, so it comes before `Jolt`, whose bump it would otherwise
    // wipe out.
    if (controls.Flip) TryRight(state, world);
    Jolt(state, def, contact);

    // One NaN or infinity would spread through every later step, so the vehicle goes back to where
    // it began, at rest.
    if (!state.IsFinite()) {
        state = start;
        state.Vel = {};
        state.AngVel = {};
    }
    KeepOnIsland(state.Pos.X, state.Vel.X);
    KeepOnIsland(state.Pos.Z, state.Vel.Z);

    // Falling freely and rising on the rotor hurt nothing.
    return tally.Damage + ImpactDamage(def, (state.Vel - start.Vel) - Vec3(0.0f, tally.Lift + dt * Gravity, 0.0f));
}

float Step(VehicleState& state, VehicleKind kind, const VehicleInput& input, bool driven, float dt,
           const CollisionWorld& world, int id) {
    Contact contact;
    return Step(state, kind, input, driven, dt, world, id, contact);
}

}  // namespace OstrelKethra::Shared::VehicleSim
