// GunMesh's solid shapes: extrusions, tubes and lofts.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Math.h"
#include "meshes/builders/FinishMesh.h"
#include "meshes/builders/GunMesh.h"

namespace OstrelKethra::Client {
namespace {

using Outline = GunMesh::Outline;

// Each end may use 45% of the length, which leaves at least a tenth for the straight wall between
// the two chamfers.
constexpr float MaxBevelOfLength = 0.45f;
constexpr float MaxBevelOfHalfSize = 0.9f;
constexpr float MinBarLength = 0.00001f;
constexpr float MinTubeLength = 0.000001f;
constexpr float UprightTube = 0.95f;    // Steeper tubes take their roll from +z instead of +y.
constexpr float SoftEdgeCosine = 0.6f;  // A loft's sides that meet at more than about 53 degrees keep a crease.
// Stops a station that shrinks to a scale of 0 from dividing a normal by zero.
constexpr float MinStationScale = 0.0001f;

Outline CounterClockwise(Outline outline) {
    if (GunMesh::SignedArea(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

template <typename Place>
std::vector<Vector3> Placed(const Outline& outline, Place place) {
    std::vector<Vector3> points(outline.size());
    std::ranges::transform(outline, points.begin(), place);
    return points;
}

// Both forms run counter-clockwise. Half sizes 2 and 1 with a bevel of 0.5 start at (-1.5, -1),
// (1.5, -1), (2, -0.5), (2, 0.5). The bevel must stay below both half sizes, or the corners pass
// each other.
Outline ChamferedRectangle(float halfX, float halfY, float bevel) {
    if (!(bevel > 0)) return {{-halfX, -halfY}, {halfX, -halfY}, {halfX, halfY}, {-halfX, halfY}};
    return {{bevel - halfX, -halfY}, {halfX - bevel, -halfY}, {halfX, bevel - halfY},  {halfX, halfY - bevel},
            {halfX - bevel, halfY},  {bevel - halfX, halfY},  {-halfX, halfY - bevel}, {-halfX, bevel - halfY}};
}

// The unit normal of each edge, pointing away from the outline's mean point.
Outline EdgeNormals(const Outline& outline) {
    Vector2 mean{};
    for (const Vector2 point : outline) mean += point;
    mean = mean / static_cast<float>(outline.size());

    Outline normals;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 from = outline[i], to = outline[(i + 1) % outline.size()];
        Vector2 normal{to.Y - from.Y, from.X - to.X};
        if (Vector2::Dot(normal, (from + to) / 2 - mean) < 0) normal = -normal;
        // Normal i belongs to the edge from point i to point i + 1. An edge of no length gets (0,
        // 1), so the list keeps one entry per point.
        normals.push_back(normal.LengthSq() > 1e-12f ? normal / normal.Length() : Vector2{0, 1});
    }
    return normals;
}

// The sum is not of unit length; Station::Normal normalizes it. Neighbours in a regular octagon
// meet at 45 degrees (cosine 0.71) and are blended, while those in a square (cosine 0) stay sharp.
Vector2 CornerNormal(Vector2 edge, Vector2 neighbour) {
    return Vector2::Dot(edge, neighbour) > SoftEdgeCosine ? edge + neighbour : edge;
}

// A loft's station with its components named.
struct Station {
    float Z, ScaleX, ScaleY, Lift;

    explicit Station(Vector4 packed) : Z(packed.X), ScaleX(packed.Y), ScaleY(packed.Z), Lift(packed.W) {}

    Vector3 operator()(Vector2 point) const { return {point.X * ScaleX, point.Y * ScaleY + Lift, Z}; }
    // Normals scale inversely to points: with scales 2 and 1, the normal (1, 1) becomes (0.5, 1)
    // before it is normalized. Z stays 0, so a taper along the loft does not tilt the shading.
    Vector3 Normal(Vector2 normal) const {
        return Vector3{normal.X / Max(ScaleX, MinStationScale), normal.Y / Max(ScaleY, MinStationScale), 0}
            .Normalized();
    }
};

// Each edge gets four vertices of its own, since the two sides of a crease need different normals
// at the same point.
void AddLoftBand(GunMesh& mesh, const Outline& section, const Outline& normals, Station near, Station far) {
    const size_t count = section.size();
    for (size_t edge = 0; edge < count; ++edge) {
        const size_t next = (edge + 1) % count;
        const Vector2 from = section[edge], to = section[next];
        const Vector2 fromNormal = CornerNormal(normals[edge], normals[(edge + count - 1) % count]);
        const Vector2 toNormal = CornerNormal(normals[edge], normals[next]);
        const int first = mesh.Vert(near(from), near.Normal(fromNormal));
        mesh.Vert(near(to), near.Normal(toNormal));
        mesh.Vert(far(to), far.Normal(toNormal));
        mesh.Vert(far(from), far.Normal(fromNormal));
        // Measured on the untransformed points, in the same frame as the edge normals. Stations
        // that run towards -z reverse this vector, and the quad is then wound the other way.
        const Vector3 facing = Vector3::Cross(near(to) - near(from), far(to) - near(from));
        AppendQuad(mesh.List(), first, Vector2::Dot(facing.XY(), normals[edge]) < 0);
    }
}

}  // namespace

// The axis handed to Extrude must be the way the map moves a point as the position grows, because
// Extrude turns the end caps and chamfers by it.
GunMesh& GunMesh::ExtrudeX(const Outline& profile, float x0, float x1, float bevel) {
    return Extrude(profile, x0, x1, bevel,
                   [](Vector2 point, float x) {
                       return Vector3{x, point.Y, point.X};
                   },
                   {1, 0, 0});
}

GunMesh& GunMesh::ExtrudeY(const Outline& plan, float y0, float y1, float bevel) {
    return Extrude(plan, y0, y1, bevel, [](Vector2 point, float y) { return Vector3{point.Y, y, point.X}; }, {0, 1, 0});
}

GunMesh& GunMesh::ExtrudeZ(const Outline& section, float z0, float z1, float bevel) {
    return Extrude(section, z0, z1, bevel,
                   [](Vector2 point, float z) {
                       return Vector3{point.X, point.Y, z};
                   },
                   {0, 0, 1});
}

// Works with two rings at each end: an inset cap at the very end and the full outline one chamfer
// further in. From 0 to 10 with a bevel of 1, the caps lie at 0 and 10 and the rims at 1 and 9.
// `from` and `to` may come in either order.
GunMesh& GunMesh::Extrude(const Outline& raw, float from, float to, float bevel, const AxisMap& map, Vector3 axis) {
    const Outline outline = CounterClockwise(raw);
    const float chamfer = Min(bevel, MaxBevelOfLength * std::abs(to - from));
    const float low = Min(from, to), high = Max(from, to);
    // Offset returns one point per corner in the same order, so cap and rim corners can be paired
    // by index below.
    const Outline cap = chamfer > 0 ? Offset(outline, chamfer) : outline;
    const auto ringAt = [&](const Outline& points, float along) {
        return Placed(points, [&](Vector2 point) { return map(point, along); });
    };
    const std::vector<Vector3> lowCap = ringAt(cap, low), lowRim = ringAt(outline, low + chamfer);
    const std::vector<Vector3> highCap = ringAt(cap, high), highRim = ringAt(outline, high - chamfer);

    Polygon(lowCap, cap, -axis);
    Polygon(highCap, cap, axis);
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        const Vector2 edge = outline[next] - outline[i];
        // On a counter-clockwise outline the edge (1, 0) has its outside at (0, -1), which is why
        // the outline is put in that order first. Subtracting the two mapped points leaves a pure
        // direction in space.
        const Vector3 outward = map(outline[i] + Vector2{edge.Y, -edge.X}, 0) - map(outline[i], 0);
        if (chamfer > 0) {
            // As long as the outward vector, so their sum and difference lean by the 45 degrees of
            // the chamfer. This needs an axis of unit length.
            const Vector3 endward = axis * outward.Length();
            Quad(lowCap[i], lowCap[next], lowRim[next], lowRim[i], outward - endward);
            Quad(highRim[i], highRim[next], highCap[next], highCap[i], outward + endward);
        }
        Quad(lowRim[i], lowRim[next], highRim[next], highRim[i], outward);
    }
    return *this;
}

GunMesh& GunMesh::Box(Vector3 center, Vector3 size, float bevel) {
    const Vector3 half = size / 2;
    // Below the smallest half size, so a piece of each face remains. A cube of side 2 gets at most
    // 0.9, which is also Extrude's limit for that length.
    const float chamfer = Min(bevel, MaxBevelOfHalfSize * Min(half.X, half.Y, half.Z));
    Push(center, Quaternion::Identity);
    // The profile is in (z, y), so half.Z comes before half.Y, and the x size is the extruded
    // length.
    ExtrudeX(ChamferedRectangle(half.Z, half.Y, chamfer), -half.X, half.X, chamfer);
    Pop();
    return *this;
}

GunMesh& GunMesh::Bar(Vector3 a, Vector3 b, float width, float height, float bevel, std::optional<Vector3> up) {
    const float length = (b - a).Length();
    if (length < MinBarLength) return *this;
    // The bar's direction becomes local z, which is why the length is the z size of the box.
    Push((a + b) / 2, Quaternion::LookRotation((b - a) / length, up.value_or(Vector3{0, 1, 0})));
    Box({}, {width, height, length}, bevel);
    Pop();
    return *this;
}

GunMesh& GunMesh::SweepYZ(const std::vector<Vector3>& path, float halfX, float halfDepth, float bevel) {
    const int count = static_cast<int>(path.size());
    Outline profile(2 * path.size());
    for (int i = 0; i < count; ++i) {
        // Inner points take the direction between both neighbours; the two ends fall back on their
        // single neighbour.
        const Vector3 tangent = (path[Min(i + 1, count - 1)] - path[Max(i - 1, 0)]).Normalized();
        const Vector2 across = Vector2{tangent.Y, -tangent.Z}.Normalized() * halfDepth;
        const Vector2 center{path[i].Z, path[i].Y};
        profile[i] = center + across;
        // The far side is filled from the back, so the outline closes into a loop. With three
        // points, the near side takes 0, 1, 2 and the far side 5, 4, 3.
        profile[2 * count - 1 - i] = center - across;
    }
    return ExtrudeX(profile, -halfX, halfX, bevel);
}

GunMesh& GunMesh::Tube(Vector3 a, Vector3 b, float radiusA, float radiusB, int sides, bool capA, bool capB,
                       float innerRadius, int boreMat, float phase) {
    const float length = (b - a).Length();
    if (length < MinTubeLength) return *this;
    const Vector3 axis = (b - a) / length;
    // The cross product with a parallel reference would vanish, so a steep tube needs another one.
    const Vector3 reference = std::abs(axis.Y) > UprightTube ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    const Vector3 right = Vector3::Cross(reference, axis).Normalized();
    const Vector3 up = Vector3::Cross(axis, right).Normalized();
    // Tilts the normals towards the narrower end. Radii 2 and 1 over a length of 1 give a tilt of
    // 45 degrees towards b.
    const Vector3 taper = axis * ((radiusA - radiusB) / length);
    const float circumference = 2 * Pi * Max(radiusA, radiusB);
    // Four sides with a phase of 0.5 put the corners at 45, 135, 225 and 315 degrees, so that flat
    // sides face right and up.
    const auto radial = [&](int facet) {
        const float angle = (facet + phase) * Pi * 2 / sides;
        return right * std::cos(angle) + up * std::sin(angle);
    };

    // Stays valid while AddBoreFacet adds another material, since inserting into a std::map moves
    // no existing entry.
    std::vector<int>& indices = List();
    for (int facet = 0; facet < sides; ++facet) {
        const Vector3 from = radial(facet), to = radial(facet + 1);
        const Vector3 fromNormal = (from + taper).Normalized(), toNormal = (to + taper).Normalized();
        const float fromV = circumference * facet / sides, toV = circumference * (facet + 1) / sides;
        const int first = VertUv(a + from * radiusA, fromNormal, {0, fromV});
        VertUv(a + to * radiusA, toNormal, {0, toV});
        VertUv(b + to * radiusB, toNormal, {length, toV});
        VertUv(b + from * radiusB, fromNormal, {length, fromV});
        // Taken only after the four vertices are in, because a push_back may move the array. The
        // positions are already transformed, so the normal is transformed too before they are
        // compared.
        const Vector3* corners = &_vertices.Positions[first];
        const Vector3 facing = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
        AppendQuad(indices, first, Vector3::Dot(facing, _transform.MultiplyVector(fromNormal)) < 0);

        if (capA) Cap(a, from, to, radiusA, innerRadius, -axis);
        if (capB) Cap(b, from, to, radiusB, innerRadius, axis);
        if (innerRadius > 0) AddBoreFacet(a, b, from, to, innerRadius, boreMat);
    }
    return *this;
}

void GunMesh::AddBoreFacet(Vector3 a, Vector3 b, Vector3 from, Vector3 to, float radius, int boreMat) {
    // Quad files its triangles under Mat, so the bore's number is put there for one call and the
    // caller's is restored after it.
    const int outerMat = std::exchange(Mat, boreMat >= 0 ? boreMat : Mat);
    Quad(a + from * radius, a + to * radius, b + to * radius, b + from * radius, -(from + to));
    Mat = outerMat;
}

// One flat facet with a straight outer edge, not an arc. Tube closes an end by calling this once
// per side.
GunMesh& GunMesh::Cap(Vector3 center, Vector3 from, Vector3 to, float radius, float innerRadius, Vector3 outward) {
    if (innerRadius > 0)
        Quad(center + from * innerRadius, center + to * innerRadius, center + to * radius, center + from * radius,
             outward);
    else
        Tri(center, center + from * radius, center + to * radius, outward);
    return *this;
}

GunMesh& GunMesh::PinX(Vector3 center, float radius, float length, int sides) {
    const Vector3 half{length / 2, 0, 0};
    return Tube(center - half, center + half, radius, radius, sides);
}

GunMesh& GunMesh::LoftZ(const Outline& section, const std::vector<Vector4>& stations, bool capStart, bool capEnd) {
    List();  // The material owns a submesh even when nothing is drawn.
    if (stations.size() < 2) return *this;
    const Outline outline = CounterClockwise(section);
    const Outline normals = EdgeNormals(outline);
    for (size_t i = 0; i + 1 < stations.size(); ++i)
        AddLoftBand(*this, outline, normals, Station(stations[i]), Station(stations[i + 1]));
    // The hints expect the stations to run towards +z. The unscaled section serves for the
    // triangulation; where a station has a scale of 0, the cap's triangles have no area and Tri
    // drops them.
    if (capStart) Polygon(Placed(outline, Station(stations.front())), outline, {0, 0, -1});
    if (capEnd) Polygon(Placed(outline, Station(stations.back())), outline, {0, 0, 1});
    return *this;
}

}  // namespace OstrelKethra::Client
