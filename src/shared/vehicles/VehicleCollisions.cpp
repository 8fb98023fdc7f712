/*
 * Resolves the overlaps of one vehicle with the world by moving it and changing its velocity and
 * spin. Collide tests the footprint circle by circle: fixed solids go to HitWall, which moves the
 * vehicle at once, while pushes from movable ones are gathered and applied after the loop. Both
 * kinds of hit get their velocity change from Impulse, which relies on Mobility. The results go
 * into the caller's Contact, which also decides whether a later circle may still hit a mover.
 */
#include "shared/vehicles/VehicleCollisions.h"

#include "shared/vehicles/BuggySim.h"
#include "shared/vehicles/SimMath.h"
#include "shared/vehicles/VehicleImpacts.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared::VehicleSim {
namespace {

constexpr float SlidingFrom = 0.01f;
constexpr float MovingFrom = 0.1f;
constexpr float SlopPerSpeed = 0.25f;
constexpr float MinPushShare = 0.1f;
constexpr float MaxPushShare = 0.5f;
constexpr float MinPushLength = 0.0001f;
constexpr float MaxWallYawRate = 1.5f;

// One footprint circle meeting the world.
struct Touch {
    Vec3 Point;
    Vec3 Normal;
    Vec3 Push;  // That frees the circle.
};

Vec3 ShareOfPush(const VehicleState& state, const VehicleDef& def, const Solid& mover, const Touch& touch) {
    // The heavier the other body, the more this vehicle yields, within the limits: 540 kg against
    // 1800 kg would give 0.77 and is held to 0.5.
    const float share = Clamp(mover.Mass / (mover.Mass + def.Mass), MinPushShare, MaxPushShare);
    const float depth = touch.Push.Length();
    // Push divided by its depth is a direction; the lower bound on the divisor keeps a zero push
    // from dividing by zero.
    return touch.Push * share * PushedDepth(state, touch.Normal, depth) / Max(depth, MinPushLength);
}

void HitMover(VehicleState& state, const VehicleDef& def, const Solid& mover, const Touch& touch, Contact& contact) {
    const Vec3 moverVelocity(mover.VelX, 0.0f, mover.VelZ);
    const Vec3 before = state.Vel;
    // Positive while the two approach, since the normal points towards this vehicle.
    const float closing = -Vec3::Dot(touch.Normal, Horizontal(before) - moverVelocity);
    // Impulse treats the surface as immovable. The mover's share of the total mass turns its
    // result into that of two free bodies, softened.
    const float scale = mover.Mass * VehicleImpacts::Softness / (mover.Mass + def.Mass);
    Impulse(state, def, touch.Point, touch.Normal, {VehicleImpacts::Restitution, VehicleImpacts::Friction, scale},
            moverVelocity);

    Vec3 change = state.Vel - before;
    // A nudge has its change of velocity reduced once more; the spin from Impulse stays as it is.
    if (closing < VehicleImpacts::NudgeSpeed) {
        change *= VehicleImpacts::Softness;
        state.Vel = before + change;
    } else {
        VehicleImpacts::Bump(state, change);
    }
    contact.Other = &mover;
    contact.Impulse = change * def.Mass;
    contact.Point = touch.Point;
    contact.Closing = Max(0.0f, closing);
    contact.Resolved = true;
}

void HitWall(VehicleState& state, const VehicleDef& def, const Touch& touch, Contact& contact) {
    // Must come before Impulse: the contact point belongs to the freed position, and the lever arm
    // is measured from Pos.
    state.Pos += touch.Push;
    const VehicleState before = state;
    const float approach = -Vec3::Dot(Horizontal(state.VelocityAt(touch.Point)), touch.Normal);
    Impulse(state, def, touch.Point, touch.Normal,
            {VehicleImpacts::WallRestitution(approach), VehicleImpacts::WallFriction}, {});
    state.AngVel = before.AngVel + (state.AngVel - before.AngVel) * VehicleImpacts::WallSpinShare;
    // A wall may not spin the vehicle faster than this, but yaw it already had is not cut: from
    // 0.4 the limit is 1.5, from 2.0 it is 2.0.
    state.AngVel.Y = Limit(state.AngVel.Y, Max(std::abs(before.AngVel.Y), MaxWallYawRate));

    // Keeps only the hardest crash, with its point and normal, over all the hits recorded in this
    // contact.
    if (const float crash = Horizontal(state.Vel - before.Vel).Length(); crash > contact.Crash) {
        contact.Crash = crash;
        contact.CrashPoint = touch.Point;
        contact.CrashNormal = touch.Normal;
    }
}

}  // namespace

void Collide(VehicleState& state, const VehicleDef& def, const CollisionWorld& world, int ignoreEntity, bool driven,
             Contact& contact) {
    CircleProbe probe{.Y0 = state.Pos.Y + def.BandBottom,
                      .Y1 = state.Pos.Y + def.BandTop,
                      .IgnoreEntity = ignoreEntity,
                      .DomeLift = def.Kind == VehicleKind::Buggy ? BuggySim::RockLiftAt(state) : 0.0f,
                      .SkipBodies = def.HasBox()};
    Vec3 moverPush;  // Only the largest counts.
    for (const CircleShape& circle : def.Circles) {
        // Read from the current state, so each circle already sees the wall pushes of those before
        // it.
        const Vec3 centre = state.ToWorld(circle.Start());
        Vec3 freed(centre.X, state.Pos.Y, centre.Z);
        probe.Radius = circle.R;
        // Moves freed.X and freed.Z out of the solid; their distance from the centre is the push.
        const CirclePush push = world.PushCircle(freed.X, freed.Z, probe);
        // Animals give way by themselves.
        if (!push || (push.Movable && push.Movable->Kind == SolidKind::Animal)) continue;

        const Vec3 normal(push.Normal.X, 0.0f, push.Normal.Z);
        const Touch touch{freed - normal * circle.R, normal, Horizontal(freed - centre)};
        if (!push.Movable) {
            HitWall(state, def, touch, contact);
            continue;
        }
        if (const Vec3 share = ShareOfPush(state, def, *push.Movable, touch); share.LengthSq() > moverPush.LengthSq())
            moverPush = share;
        // One impulse is enough: several circles can overlap the same body, and each would add its
        // own.
        if (!contact.Other) HitMover(state, def, *push.Movable, touch, contact);
    }
    state.Pos += moverPush;
    if (def.HasBox()) CarBodies(state, def, world, ignoreEntity, driven, contact);
}

void Impulse(VehicleState& state, const VehicleDef& def, Vec3 point, Vec3 normal, ImpulseLaw law,
             Vec3 surfaceVelocity) {
    const Vec3 arm = point - state.Pos;
    const Vec3 relative = state.VelocityAt(point) - surfaceVelocity;
    const float separating = Vec3::Dot(relative, normal);
    // Already parting or at rest along the normal; an impulse here would pull the vehicle back or
    // add speed.
    if (separating >= 0.0f) return;

    const auto apply = [&](Vec3 direction, float impulse) {
        state.Vel += direction * (impulse / def.Mass);
        state.AngVel += InvInertia(state, def, Vec3::Cross(arm, direction * impulse));
    };
    // A central hit at 2 m/s with 540 kg, restitution 0.2 and scale 1 gives 1.2 * 2 * 540 = 1296 N
    // s, and the vehicle leaves at 0.4 m/s.
    const float bounce = -(1.0f + law.Restitution) * separating / Mobility(state, def, arm, normal) * law.Scale;
    apply(normal, bounce);

    const Vec3 slide = Tangential(relative, normal);
    const float speed = slide.Length();
    // Also keeps the division below away from zero.
    if (speed < SlidingFrom) return;
    const Vec3 along = slide / speed;
    // Friction stops the slide at most, never reverses it, and is bounded by the normal impulse.
    apply(along, -Min(speed / Mobility(state, def, arm, along), bounce * law.Friction));
}

// The direction must be a unit vector. With no lever this is just 1 / mass; a longer lever adds
// the turning part, so the point gives way more easily.
float Mobility(const VehicleState& state, const VehicleDef& def, Vec3 arm, Vec3 direction) {
    return 1.0f / def.Mass +
           Vec3::Dot(direction, Vec3::Cross(InvInertia(state, def, Vec3::Cross(arm, direction)), arm));
}

float PushedDepth(const VehicleState& state, Vec3 normal, float depth) {
    const float speed = state.HorizontalSpeed();
    // The cosine between travel and normal. The overlap left in place grows with its square and
    // with speed up to 4 m/s: head-on at 2 m/s, half of MovableSlop stays.
    const float headOn = speed > MovingFrom ? std::abs(Vec3::Dot(Horizontal(state.Vel), normal)) / speed : 0.0f;
    return Max(0.0f, depth - MovableSlop * Square(headOn) * Min(1.0f, speed * SlopPerSpeed));
}

}  // namespace OstrelKethra::Shared::VehicleSim
