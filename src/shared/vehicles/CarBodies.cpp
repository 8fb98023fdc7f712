// A car's body box against those of other cars. Both run this on their own steps, so only one of them answers a contact
// with an impulse, and the other just gets out of the way.
#include <array>

#include "shared/vehicles/BoxContact.h"
#include "shared/vehicles/SimMath.h"
#include "shared/vehicles/VehicleCollisions.h"
#include "shared/vehicles/VehicleImpacts.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared::VehicleSim {
namespace {

constexpr std::size_t MaxNeighbours = 8;
constexpr float SearchMargin = 0.1f;
constexpr float MinPushShare = 0.2f;
constexpr float MaxPushShare = 0.8f;
constexpr float SlidingFrom = 0.01f;

BodyBox BoxOfSolid(const Solid& car) {
    return {car.BoxX, car.BoxZ, car.BoxFX, car.BoxFZ, car.BoxHL, car.BoxHW};
}

// A driver's car answers, and between two without drivers the faster one.
bool Answers(const VehicleState& state, bool driven, const Solid& other) {
    return driven || (!other.Driven && state.HorizontalSpeed() >= PlanVec{other.VelX, other.VelZ}.Length());
}

// The inverse effective mass of the pair along a direction. The other car turns only about the vertical.
float EffMass(const VehicleState& state, const VehicleDef& def, const Solid& other, Vec3 arm, Vec3 direction,
              Vec3 otherArm) {
    float mobility = Mobility(state, def, arm, direction);
    if (other.Mass > 0.0f) mobility += 1.0f / other.Mass;
    if (other.YawInertia > 0.0f) mobility += Square(Vec3::Cross(otherArm, direction).Y) / other.YawInertia;
    return mobility;
}

void HitCar(VehicleState& state, const VehicleDef& def, const Solid& other, const BoxOverlap& overlap, bool driven,
            Contact& contact) {
    const Vec3 point(overlap.Point.X, state.Pos.Y, overlap.Point.Z);
    const bool answers = Answers(state, driven, other);
    const Vec3 before = state.Vel;
    const float closing =
        BodyImpulse(state, def, other, point, overlap.Normal, answers ? VehicleImpacts::CarSoftness : 0.0f);
    const Vec3 change = state.Vel - before;
    if (answers && closing >= VehicleImpacts::NudgeSpeed) VehicleImpacts::Bump(state, change);

    contact.Other = &other;
    contact.Impulse = change * def.Mass;
    contact.Point = point;
    contact.Closing = Max(0.0f, closing);
    contact.Resolved = answers;
}

}  // namespace

void CarBodies(VehicleState& state, const VehicleDef& def, const CollisionWorld& world, int ignoreEntity, bool driven,
               Contact& contact) {
    const BodyBox box = BoxOf(state, def);
    const float reach = PlanVec{box.HalfLength, box.HalfWidth}.Length() + SearchMargin;
    const Aabb around{box.X - reach, box.X + reach, state.Pos.Y + def.BandBottom, state.Pos.Y + def.BandTop,
                      box.Z - reach, box.Z + reach};
    std::array<Solid*, MaxNeighbours> neighbours;
    const int count = world.Bodies(around, ignoreEntity, neighbours);

    Vec3 push;  // Only the largest counts.
    for (const Solid* other : std::span(neighbours).first(count)) {
        const std::optional<BoxOverlap> overlap = BoxContact(box, BoxOfSolid(*other));
        if (!overlap) continue;
        const float share = Clamp(other->Mass / (other->Mass + def.Mass), MinPushShare, MaxPushShare);
        const float distance = share * PushedDepth(state, overlap->Normal, overlap->Depth);
        if (Square(distance) > push.LengthSq()) push = overlap->Normal * distance;
        if (!contact.Other) HitCar(state, def, *other, *overlap, driven, contact);
    }
    state.Pos += push;
}

float BodyImpulse(VehicleState& state, const VehicleDef& def, const Solid& other, Vec3 point, Vec3 normal,
                  float softness) {
    const Vec3 arm = Horizontal(point - state.Pos);
    const Vec3 otherArm(point.X - other.ComX, 0.0f, point.Z - other.ComZ);
    const Vec3 otherVelocity(other.VelX + other.AngVelY * otherArm.Z, 0.0f, other.VelZ - other.AngVelY * otherArm.X);
    const Vec3 relative = Horizontal(state.Vel + Vec3::Cross(state.AngVel, arm) - otherVelocity);
    const float closing = -Vec3::Dot(relative, normal);
    if (softness <= 0.0f || closing <= 0.0f) return closing;

    const float bounce = (1.0f + VehicleImpacts::CarRestitution(closing)) * closing /
                         EffMass(state, def, other, arm, normal, otherArm) * softness;
    Vec3 impulse = normal * bounce;
    const Vec3 slide = Tangential(relative, normal);
    if (const float speed = slide.Length(); speed > SlidingFrom) {
        const Vec3 along = slide / speed;
        impulse -= along * Min(speed / EffMass(state, def, other, arm, along, otherArm) * softness,
                               bounce * VehicleImpacts::Friction);
    }

    state.Vel += impulse / def.Mass;
    const Vec3 spin = InvInertia(state, def, Vec3::Cross(arm, impulse));
    state.AngVel += {spin.X, spin.Y * VehicleImpacts::SpinShare, spin.Z};
    return closing;
}

}  // namespace OstrelKethra::Shared::VehicleSim
