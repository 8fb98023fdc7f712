// The narrow phase of rays: one ray against one solid.
#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/nodes/NodeShape.h"

namespace OstrelKethra::Shared {
namespace {

// Below this a division by the direction would give huge or infinite distances, so the origin
// alone decides.
constexpr float ParallelToAxis = 1e-6f;
constexpr float ParallelToPlane = 1e-9f;
constexpr float PointCapsule = 1e-4f;
constexpr float ClosestBeads = 0.05f;
constexpr int MaxBeads = 1 << 16;  // Only a solid with absurd numbers has more; no ray hits that.

// The stretch of a ray that lies inside every bound applied so far. Each operation says whether any is left.
struct RayInterval {
    // Starting at 0 leaves out all that lies behind the origin, and a ray that starts inside a
    // shape enters it at 0.
    float Enter = 0.0f;
    float Leave = MaxFloat;

    // The nearer bound depends on the ray's heading, hence the Min and Max. From origin 5 with
    // direction -1, the slab from 2 to 4 gives toLow 3 and toHigh 1, so the ray enters at 1 and
    // leaves at 3.
    bool Slab(float low, float high, float origin, float direction) {
        if (std::abs(direction) < ParallelToAxis) return low <= origin && origin <= high;
        const float toLow = (low - origin) / direction;
        const float toHigh = (high - origin) / direction;
        Enter = Max(Enter, Min(toLow, toHigh));
        Leave = Min(Leave, Max(toLow, toHigh));
        return Enter <= Leave;
    }

    // Keeps the half-space where outside + rate * distance <= 0.
    bool Clip(float outside, float rate) {
        if (std::abs(rate) < ParallelToPlane) return outside <= 0.0f;
        const float crossing = -outside / rate;
        // With a positive rate the ray is on its way out, so the crossing ends the stretch; with a
        // negative one it begins it. Outside 3 at rate -1 enters at 3.
        if (rate > 0.0f)
            Leave = Min(Leave, crossing);
        else
            Enter = Max(Enter, crossing);
        return Leave >= Enter;
    }
};

void KeepNearer(std::optional<float>& best, std::optional<float> candidate) {
    // On a tie the earlier candidate stays.
    if (candidate && *candidate < best.value_or(MaxFloat)) best = candidate;
}

// A ridge is tested as a row of domes at most half a radius apart.
std::optional<float> RayRidge(const Solid& ridge, Vec3 origin, Vec3 direction) {
    const float length = 2.0f * ridge.HalfLen;
    // Both ends get a dome, hence one more dome than gaps: HalfLen 2 and SegR 1 give 8 gaps and 9
    // domes, from -2 to 2 along the axis.
    const int gaps = std::max(1, CeilToInt(length / (ridge.SegR * 0.5f)));
    if (gaps >= MaxBeads) return std::nullopt;
    std::optional<float> best;
    for (int i = 0; i <= gaps; ++i) {
        const float along = (length * static_cast<float>(i)) / static_cast<float>(gaps) - ridge.HalfLen;
        const PlanVec centre{ridge.CentreX() + ridge.AxisX * along, ridge.CentreZ() + ridge.AxisZ * along};
        KeepNearer(best, NodeShape::RayDome(centre, ridge.SegR, ridge.Y0, ridge.Y1, origin, direction));
    }
    return best;
}

// Finds where the ray enters the circle in plan, then whether it is between the caps there, and
// otherwise whether it meets a cap while still within the circle. The result counts lengths of
// `direction`, so it is a true distance only for a unit one.
std::optional<float> RayCylinder(PlanVec centre, float radius, float y0, float y1, Vec3 origin, Vec3 direction) {
    const PlanVec offset = PlanVec{origin.X, origin.Z} - centre;
    const PlanVec heading{direction.X, direction.Z};
    const float outside = offset.LengthSq() - radius * radius;
    // Stays 0 when the origin is already within the circle in plan.
    float toSide = 0.0f;
    if (outside > 0.0f) {
        const float headingSq = heading.LengthSq();
        const float receding = offset.Dot(heading);
        const float discriminant = receding * receding - headingSq * outside;
        // Rules out a ray that is vertical, heads away or passes beside the circle, before the
        // root and the division that these cases would spoil.
        if (headingSq < ParallelToPlane || receding >= 0.0f || discriminant < 0.0f) return std::nullopt;
        toSide = (-receding - std::sqrt(discriminant)) / headingSq;
    }

    const float y = origin.Y + toSide * direction.Y;
    if (y >= y0 && y <= y1) return toSide;
    if (std::abs(direction.Y) < ParallelToAxis) return std::nullopt;
    // Above the top only the top cap can be met first, and below the bottom only the bottom one.
    // From 3 above the top with direction Y -1 this gives 3; with +1 it gives -3, which the next
    // check rejects as a cap left behind.
    const float toCap = ((y > y1 ? y1 : y0) - origin.Y) / direction.Y;
    if (toCap < toSide || (offset + heading * toCap).LengthSq() > radius * radius) return std::nullopt;
    return toCap;
}

}  // namespace

std::optional<float> CollisionWorld::RaySolid(const Solid& solid, Vec3 origin, Vec3 direction) {
    // The order matters where a solid fits several cases: circles outrank the hull, and the hull
    // outranks the dome. A ridge is a dome with a length.
    if (!solid.Circles.empty()) return RayCircles(solid, origin, direction);
    if (solid.IsHull()) return RayHull(solid, origin, direction);
    if (!solid.Dome) return RayBox(solid, origin, direction);
    if (solid.HalfLen > 0.0f) return RayRidge(solid, origin, direction);
    return NodeShape::RayDome({solid.CentreX(), solid.CentreZ()}, solid.BaseR(), solid.Y0, solid.Y1, origin, direction);
}

std::optional<float> CollisionWorld::RayBox(const Solid& solid, Vec3 origin, Vec3 direction) {
    return RayAabb(solid.Bounds(), origin, direction);
}

std::optional<float> CollisionWorld::RayAabb(const Aabb& box, Vec3 origin, Vec3 direction) {
    RayInterval inside;
    const bool hit = inside.Slab(box.X0, box.X1, origin.X, direction.X) &&
                     inside.Slab(box.Y0, box.Y1, origin.Y, direction.Y) &&
                     inside.Slab(box.Z0, box.Z1, origin.Z, direction.Z);
    return hit ? std::optional(inside.Enter) : std::nullopt;
}

std::optional<float> CollisionWorld::RayHull(const Solid& solid, Vec3 origin, Vec3 direction) {
    RayInterval inside;
    // Each rate is the change of its outside value per unit of distance: the depth below Y0 grows
    // as the ray descends, hence the minus.
    if (!inside.Clip(solid.Y0 - origin.Y, -direction.Y) || !inside.Clip(origin.Y - solid.Y1, direction.Y))
        return std::nullopt;
    for (size_t i = 0; i < solid.Poly.size(); ++i) {
        const PlanVec start = solid.Poly[i];
        const PlanVec edge = solid.Poly[(i + 1) % solid.Poly.size()] - start;
        // Positive outside the edge, for corners that run counter-clockwise with X to the right
        // and Z up: an edge along +X has its inside toward +Z. Value and rate both scale with the
        // edge's length, which cancels in the crossing. Clipping by whole half-planes needs a
        // convex outline.
        const float outside = (origin.X - start.X) * edge.Z - (origin.Z - start.Z) * edge.X;
        if (!inside.Clip(outside, edge.Z * direction.X - edge.X * direction.Z)) return std::nullopt;
    }
    for (const TopPlane& plane : solid.Planes) {
        // The height of the origin over the sloping plane; the hull lies beneath all its planes.
        const float above = ((origin.Y - plane.Height) - plane.SlopeX * origin.X) - plane.SlopeZ * origin.Z;
        if (!inside.Clip(above, direction.Y - plane.SlopeX * direction.X - plane.SlopeZ * direction.Z))
            return std::nullopt;
    }
    return inside.Enter;
}

// Each capsule is tested as a row of cylinders at most a radius apart.
std::optional<float> CollisionWorld::RayCircles(const Solid& solid, Vec3 origin, Vec3 direction) {
    std::optional<float> best;
    for (const PlanCapsule& capsule : solid.Circles) {
        const PlanVec start{capsule.X0, capsule.Z0};
        const PlanVec along = PlanVec{capsule.X1, capsule.Z1} - start;
        const float length = along.Length();
        // Length 2 and radius 0.5 give 4 gaps and 5 cylinders. A capsule shorter than PointCapsule
        // gets a single cylinder, whose share is set to 0 below to avoid 0 / 0.
        const int gaps = length < PointCapsule ? 0 : CeilToInt(length / Max(ClosestBeads, capsule.Radius));
        if (gaps >= MaxBeads) continue;
        for (int i = 0; i <= gaps; ++i) {
            const float share = gaps == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(gaps);
            KeepNearer(best, RayCylinder(start + along * share, capsule.Radius, solid.Y0, solid.Y1, origin, direction));
        }
    }
    return best;
}

}  // namespace OstrelKethra::Shared
