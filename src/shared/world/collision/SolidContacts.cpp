// The narrow phase of movement: one circle or point against one solid.
#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float LowStepHeight = 0.35f;
constexpr float NoStepHeight = 0.01f;

constexpr float OnHullBoundary = 1e-5f;
constexpr float OnAxis = 1e-4f;
// Squared, so this is a distance of 1 mm.
constexpr float InsideBoxSq = 1e-6f;
constexpr float PointCapsuleSq = 1e-8f;

// Strict, so a circle that exactly touches counts as clear.
bool Within(PlanVec point, PlanVec centre, float reach) {
    return (point - centre).LengthSq() < reach * reach;
}

// A point inside the bounds comes back unchanged, which OutOfBox uses to recognise it.
PlanVec NearOnBounds(const Solid& solid, PlanVec point) {
    return {Clamp(point.X, solid.X0, solid.X1), Clamp(point.Z, solid.Z0, solid.Z1)};
}

// Outside, the point is placed at `radius` from the nearest boundary point. On the boundary or
// inside, it follows the normal instead: 0.1 deep with radius 0.4 means a move of 0.5.
PlanVec OutOfHull(const Solid& hull, PlanVec point, float radius) {
    const PolyContact contact = Solid::PolyDistance(hull.Poly, point.X, point.Z);
    if (contact.Distance >= radius) return point;
    if (contact.Distance > OnHullBoundary) return contact.Nearest + contact.Normal * radius;
    return point + contact.Normal * (radius - contact.Distance);
}

PlanVec OutOfCircle(PlanVec centre, PlanVec point, float reach) {
    if (!Within(point, centre, reach)) return point;
    const float distance = (point - centre).Length();
    // On the axis there is no direction to push along, so +x is used.
    if (distance < OnAxis) return {centre.X + reach, point.Z};
    return centre + (point - centre) * reach / distance;
}

// For a centre inside the box. With x from 0 to 4, z from 0 to 2 and radius 0.3, the point
// (1.5,0.4) leaves through the low-z side to (1.5,-0.3). Ties go to the first side tested, which
// keeps the result repeatable.
PlanVec ThroughNearestSide(const Solid& box, PlanVec point, float radius) {
    const float toWest = point.X - box.X0;
    const float toEast = box.X1 - point.X;
    const float toSouth = point.Z - box.Z0;
    const float toNorth = box.Z1 - point.Z;
    const float nearest = Min(Min(toWest, toEast), Min(toSouth, toNorth));
    if (nearest == toWest) return {box.X0 - radius, point.Z};
    if (nearest == toEast) return {box.X1 + radius, point.Z};
    if (nearest == toSouth) return {point.X, box.Z0 - radius};
    return {point.X, box.Z1 + radius};
}

// Pushing away from the nearest point rounds the corners, so a circle slides around them.
PlanVec OutOfBox(const Solid& box, PlanVec point, float radius) {
    const PlanVec nearest = NearOnBounds(box, point);
    if (!Within(point, nearest, radius)) return point;
    const PlanVec away = point - nearest;
    if (away.LengthSq() > InsideBoxSq) return nearest + away / away.Length() * radius;
    return ThroughNearestSide(box, point, radius);
}

// The order of the cases matters: a hull or a capsule set is handled as such whatever its Round
// flag says. Each capsule acts on the point the previous one moved, so a later push can lead back
// into an earlier capsule; the callers' second pass runs the set again.
PlanVec OutOfSolid(const Solid& solid, PlanVec point, float radius, float roundR) {
    if (solid.IsHull()) return OutOfHull(solid, point, radius);
    if (!solid.Circles.empty()) {
        for (const PlanCapsule& capsule : solid.Circles)
            point =
                OutOfCircle(CollisionWorld::NearOnCapsule(capsule, point.X, point.Z), point, capsule.Radius + radius);
        return point;
    }
    if (!solid.Round) return OutOfBox(solid, point, radius);
    return roundR < 0.0f ? point : OutOfCircle(solid.Near(point.X, point.Z), point, radius + roundR);
}

}  // namespace

// Even a solid that cannot be stepped on gets a small allowance, so feet resting exactly on its
// top are not pushed off sideways.
float CollisionWorld::Clearance(const Solid& solid, float rockStep) {
    if (solid.Dome) return rockStep;
    if (!solid.Platform) return NoStepHeight;
    return solid.LowStep ? LowStepHeight : GameConfig::StepUp;
}

// The planes extend beyond the polygon, so for a point outside, the height is taken at the nearest
// boundary point, where the circle would meet the hull.
float CollisionWorld::ContactTop(const Solid& hull, float x, float z) {
    const PolyContact contact = Solid::PolyDistance(hull.Poly, x, z);
    return contact.Distance > 0.0f ? hull.TopAt(contact.Nearest.X, contact.Nearest.Z) : hull.TopAt(x, z);
}

void CollisionWorld::PushOut(const Solid& solid, float& x, float& z, float radius, float roundR) {
    const PlanVec pushed = OutOfSolid(solid, {x, z}, radius, roundR);
    x = pushed.X;
    z = pushed.Z;
}

// Picks the shape in the same order as OutOfSolid, so testing and pushing agree; keep the two in
// step.
bool CollisionWorld::FootprintOverlaps(const Solid& solid, float x, float z, float radius, float roundR) {
    const PlanVec point{x, z};
    if (solid.IsHull()) return Solid::PolyDistance(solid.Poly, x, z).Distance < radius;
    if (!solid.Circles.empty()) {
        return std::ranges::any_of(solid.Circles, [&](const PlanCapsule& capsule) {
            return Within(point, NearOnCapsule(capsule, x, z), capsule.Radius + radius);
        });
    }
    // The sign check is needed because -1 means there is no section at this height, yet added to
    // `radius` it would still give a reach that Within squares.
    if (solid.Round) return roundR >= 0.0f && Within(point, solid.Near(x, z), radius + roundR);
    return Within(point, NearOnBounds(solid, point), radius);
}

// Gives a point on the centre segment, not on the rim; callers add the capsule's radius. For
// (0,0)-(4,0) the point (5,3) gives (4,0), and a segment of almost no length gives its start.
PlanVec CollisionWorld::NearOnCapsule(const PlanCapsule& capsule, float x, float z) {
    const PlanVec start{capsule.X0, capsule.Z0};
    const PlanVec along = PlanVec{capsule.X1, capsule.Z1} - start;
    const float lengthSq = along.LengthSq();
    const float share = lengthSq <= PointCapsuleSq ? 0.0f : Clamp01((PlanVec{x, z} - start).Dot(along) / lengthSq);
    return start + along * share;
}

// Against anything but a hull the player counts as a square, so a corner can overlap where a
// circle would not. Touching is no overlap.
bool CollisionWorld::Overlaps(const Solid& probe, float x, float y, float z) {
    constexpr float Radius = GameConfig::PlayerRadius;
    if (!(probe.Y0 < y + GameConfig::PlayerHeight && y < probe.Y1)) return false;
    if (probe.IsHull()) return Solid::PolyDistance(probe.Poly, x, z).Distance < Radius;
    return probe.X0 < x + Radius && probe.X1 > x - Radius && probe.Z0 < z + Radius && probe.Z1 > z - Radius;
}

bool CollisionWorld::Contains(const Solid& solid, Vec3 point) {
    const auto [x, y, z] = point;
    // Must come before the round case: above a dome RadiusAt gives -1, which Within would square
    // into a reach of 1 m.
    if (y <= solid.Y0 || y >= solid.Y1) return false;
    if (solid.IsHull()) return y < solid.TopAt(x, z) && Solid::PolyDistance(solid.Poly, x, z).Distance < 0.0f;
    if (!solid.Round) return solid.X0 < x && x < solid.X1 && solid.Z0 < z && z < solid.Z1;
    return Within({x, z}, solid.Near(x, z), solid.RadiusAt(y));
}

}  // namespace OstrelKethra::Shared
