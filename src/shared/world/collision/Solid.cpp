/*
 * Builds the solids and answers questions about their plan outline, their section at a height and
 * their top surface. Every factory starts from Box, which sets the bounds, and then adds the flags
 * and fields that later queries use to tell the shapes apart. The polygon tests work only on
 * convex polygons with positive signed area; Hull establishes that winding, and Footprint supplies
 * it for solids without a polygon.
 */
#include "shared/world/collision/Solid.h"

#include <algorithm>
#include <cmath>

#include "base/BlockPool.h"
#include "base/Math.h"

namespace OstrelKethra::Shared {
namespace {

// Edges shorter than this are skipped, so a repeated vertex causes no division by zero.
constexpr float ShortestEdge = 1e-6f;
constexpr float RimRiseFloor = 0.05f;  // Keeps a dome's slope finite at its rim.

PlanVec NextVertex(std::span<const PlanVec> poly, size_t index) {
    return poly[index + 1 == poly.size() ? 0 : index + 1];
}

// The shoelace sum. The square (0,0), (1,0), (1,1), (0,1) gives 2, so turning from +x towards +z
// is positive.
float TwiceSignedArea(std::span<const PlanVec> poly) {
    float sum = 0.0f;
    for (size_t i = 0; i < poly.size(); ++i) {
        const PlanVec next = NextVertex(poly, i);
        sum += poly[i].X * next.Z - next.X * poly[i].Z;
    }
    return sum;
}

// Points outwards only for positive winding: the edge (1,0) along the low-z side gives (0,-1).
PlanVec OutwardNormal(PlanVec edge, float length) {
    return {edge.Z / length, -edge.X / length};
}

// Starts inverted, so the first vertex projected sets both ends.
struct Interval {
    float Low = MaxFloat;
    float High = -MaxFloat;
};

Interval Project(std::span<const PlanVec> poly, PlanVec axis) {
    Interval interval;
    for (const PlanVec vertex : poly) {
        interval.Low = Min(interval.Low, vertex.Dot(axis));
        interval.High = Max(interval.High, vertex.Dot(axis));
    }
    return interval;
}

}  // namespace

SolidPtr Solid::Box(SolidKind kind, int32_t id, float x0, float x1, float y0, float y1, float z0, float z1) {
    // In a block of the pool: solids come and go with every structure, animal and resource node.
    auto solid = std::allocate_shared<Solid>(PoolAllocator<Solid>{});
    solid->Kind = kind;
    solid->EntityId = id;
    solid->X0 = x0;
    solid->X1 = x1;
    solid->Y0 = y0;
    solid->Y1 = y1;
    solid->Z0 = z0;
    solid->Z1 = z1;
    return solid;
}

// The radius is not stored; BaseR recovers it from the width of the bounds, so changing X0 or X1
// changes the radius.
SolidPtr Solid::Cylinder(SolidKind kind, int32_t id, float x, float z, float radius, float y0, float y1) {
    SolidPtr solid = Box(kind, id, x - radius, x + radius, y0, y1, z - radius, z + radius);
    solid->Round = true;
    return solid;
}

SolidPtr Solid::Rock(SolidKind kind, int32_t id, float x, float z, float radius, float y0, float y1) {
    SolidPtr solid = Cylinder(kind, id, x, z, radius, y0, y1);
    solid->Dome = true;
    return solid;
}

// The axis must not be zero, as it is divided by its length. An axis of (3,4) becomes (0.6,0.8);
// with halfLen 5 and radius 2 the bounds reach 5 in x and 6 in z. They no longer reveal the
// radius, which is why SegR keeps it.
SolidPtr Solid::Ridge(SolidKind kind, int32_t id, float x, float z, float axisX, float axisZ, float halfLen,
                      float radius, float y0, float y1) {
    const PlanVec axis = PlanVec{axisX, axisZ} / PlanVec{axisX, axisZ}.Length();
    const float reachX = std::abs(axis.X) * halfLen + radius;
    const float reachZ = std::abs(axis.Z) * halfLen + radius;
    SolidPtr solid = Box(kind, id, x - reachX, x + reachX, y0, y1, z - reachZ, z + reachZ);
    solid->Round = true;
    solid->Dome = true;
    solid->AxisX = axis.X;
    solid->AxisZ = axis.Z;
    solid->HalfLen = halfLen;
    solid->SegR = radius;
    return solid;
}

SolidPtr Solid::Hull(SolidKind kind, int32_t id, std::vector<PlanVec> poly, float y0, float y1,
                     std::vector<TopPlane> planes) {
    // The plan bounds start inverted and grow around the vertices.
    SolidPtr solid = Box(kind, id, MaxFloat, -MaxFloat, y0, y1, MaxFloat, -MaxFloat);
    for (const PlanVec vertex : poly) {
        solid->X0 = Min(solid->X0, vertex.X);
        solid->X1 = Max(solid->X1, vertex.X);
        solid->Z0 = Min(solid->Z0, vertex.Z);
        solid->Z1 = Max(solid->Z1, vertex.Z);
    }
    if (TwiceSignedArea(poly) < 0.0f) std::ranges::reverse(poly);
    solid->Poly = std::move(poly);
    solid->Planes = std::move(planes);
    return solid;
}

// One loop takes two measures. The largest signed distance to an edge line tells inside from
// outside, and inside it is also the depth. Past a corner it falls short: for (2,2) and the unit
// square it is 1, while the true distance is about 1.41, so outside the nearest point on the edges
// is used.
PolyContact Solid::PolyDistance(std::span<const PlanVec> poly, float x, float z) {
    const PlanVec point{x, z};
    float farthestOutside = -MaxFloat;
    PlanVec farthestEdge;
    float nearestDistanceSq = MaxFloat;
    PlanVec nearest = point;
    for (size_t i = 0; i < poly.size(); ++i) {
        const PlanVec edge = NextVertex(poly, i) - poly[i];
        const float length = edge.Length();
        if (length < ShortestEdge) continue;

        const PlanVec offset = point - poly[i];
        const float outside = offset.X * edge.Z / length - offset.Z * edge.X / length;
        if (outside > farthestOutside) {
            farthestOutside = outside;
            farthestEdge = edge;
        }
        const PlanVec onEdge = poly[i] + edge * Clamp01(offset.Dot(edge) / (length * length));
        const float distanceSq = (point - onEdge).LengthSq();
        if (distanceSq < nearestDistanceSq) {
            nearestDistanceSq = distanceSq;
            nearest = onEdge;
        }
    }

    if (farthestOutside > 0.0f) {
        const float distance = std::sqrt(nearestDistanceSq);
        // Too close to the boundary for a reliable direction, so a fixed normal stands in.
        if (distance < ShortestEdge) return {0.0f, nearest, {1.0f, 0.0f}};
        return {distance, nearest, (point - nearest) / distance};
    }
    const PlanVec normal = OutwardNormal(farthestEdge, Max(ShortestEdge, farthestEdge.Length()));
    // The distance is negative here, so subtracting moves the point outwards: (0.9,0.5) in the
    // unit square has distance -0.1 and nearest point (1,0.5).
    return {farthestOutside, point - normal * farthestOutside, normal};
}

// Tries only the edge normals of `a`, so false does not prove an overlap; PolysOverlap asks both
// ways round.
bool Solid::Separated(std::span<const PlanVec> a, std::span<const PlanVec> b, float margin) {
    for (size_t i = 0; i < a.size(); ++i) {
        const PlanVec edge = NextVertex(a, i) - a[i];
        const float length = edge.Length();
        if (length < ShortestEdge) continue;
        const PlanVec axis = OutwardNormal(edge, length);
        const Interval first = Project(a, axis);
        const Interval second = Project(b, axis);
        if (second.Low >= first.High - margin || first.Low >= second.High - margin) return true;
    }
    return false;
}

bool Solid::PolysOverlap(std::span<const PlanVec> a, std::span<const PlanVec> b, float margin) {
    return !Separated(a, b, margin) && !Separated(b, a, margin);
}

// On a ridge centred at the origin along x with HalfLen 5, the point (7,3) gives (5,0). A solid
// without HalfLen has just its centre.
PlanVec Solid::Near(float x, float z) const {
    const PlanVec centre{CentreX(), CentreZ()};
    if (!(HalfLen > 0.0f)) return centre;
    const PlanVec axis{AxisX, AxisZ};
    return centre + axis * Clamp((PlanVec{x, z} - centre).Dot(axis), -HalfLen, HalfLen);
}

// Only domes depend on height; a cylinder returns its radius even above its top, so callers check
// heights themselves. At 0.6 of its height a dome keeps 0.8 of its radius.
float Solid::RadiusAt(float y) const {
    if (!Dome) return BaseR();
    const float rise = (y - Y0) / (Y1 - Y0);
    if (rise >= 1.0f) return -1.0f;
    if (rise <= 0.0f) return BaseR();
    return BaseR() * std::sqrt(1.0f - rise * rise);
}

// The inverse of RadiusAt. With radius 2 and height 1, a distance of 1.2 gives a rise of 0.8 and a
// slope of 0.375.
DomePoint Solid::DomeSurface(float distanceFromAxis) const {
    const float radius = BaseR();
    const float outward = distanceFromAxis / radius;
    if (outward >= 1.0f) return {-MaxFloat, 0.0f};
    const float rise = std::sqrt(1.0f - outward * outward);
    const float height = Y1 - Y0;
    return {Y0 + rise * height, outward * (height / radius) / Max(rise, RimRiseFloor)};
}

SurfacePoint Solid::TopSurfaceAt(float x, float z) const {
    SurfacePoint top{Y1, {}};
    for (const TopPlane& plane : Planes) {
        // The order of float additions can alter the last bit, and client and server must agree to
        // the bit.
        const float height = (plane.Height + plane.SlopeX * x) + plane.SlopeZ * z;
        // All planes cut the hull, so the lowest wins; where none is below Y1 the top is flat.
        if (height < top.Height) top = {height, {plane.SlopeX, plane.SlopeZ}};
    }
    return top;
}

std::vector<PlanVec> Solid::Footprint() const {
    if (IsHull()) return Poly;
    return {{X0, Z0}, {X1, Z0}, {X1, Z1}, {X0, Z1}};
}

}  // namespace OstrelKethra::Shared
