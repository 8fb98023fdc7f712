/*
 * Builds round and boxy parts from indexed vertices. A shape first writes its vertices with V,
 * then joins them by index with Quad or Tri, which reads the stored positions and normals back to
 * choose the winding; the vertices must therefore exist before the triangles that name them. Bent,
 * Ball and Blade are put together from the other shapes. Slot is read per triangle, while the
 * vertices are common to all submeshes.
 */
#include "meshes/builders/VMesh.h"

#include <array>
#include <cmath>
#include <utility>

#include "base/Math.h"
#include "meshes/builders/FinishMesh.h"

namespace OstrelKethra::Client {
namespace {

constexpr float UprightDirection = 0.9f;  // Steeper directions take their basis from +x instead of +y.
constexpr float MinTubeLength = 0.0001f;
constexpr float LatheUvPerRadian = 0.4f;

// A face of the cube from -1 to 1, with the directions in which its texture runs.
struct BoxFace {
    Vector3 Normal;
    Vector3 AlongU;
    Vector3 AlongV;
};

constexpr std::array<BoxFace, 6> BoxFaces{{
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
}};
constexpr std::array<Vector2, 4> FaceCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// Side `sides` gives a full turn, not 0, so the seam gets vertices of its own and u can run to its
// end. Loops up to and including `sides` still ask for side 0 when `sides` is 0, hence the guard
// against dividing by it.
float AngleOf(int side, int sides) {
    return sides > 0 ? side * Pi * 2 / sides : 0;
}

Vector3 Radial(const VMesh::Axes& axes, float angle) {
    return axes.U * std::cos(angle) + axes.W * std::sin(angle);
}

Vector3 OnUnitSphere(float latitude, float longitude) {
    return {std::cos(latitude) * std::sin(longitude), std::sin(latitude), std::cos(latitude) * std::cos(longitude)};
}

}  // namespace

std::vector<int>& VMesh::Tris() {
    return IndicesOfSlot(_data, Slot);
}

int VMesh::V(Vector3 position, Vector3 normal, Vector2 uv) {
    _data.Positions.push_back(position);
    _data.Normals.push_back(normal);
    _data.Uv0.push_back(uv);
    return _data.VertexCount() - 1;
}

// Callers need not care which way round they list the corners. For (0, 0, 0), (0, 1, 0), (1, 0, 0)
// with normals along +z, `facing` is (0, 0, -1) and the dot product -3, so the triangle is
// flipped. Only the sign counts, so the sum of the normals needs no averaging.
void VMesh::Tri(int a, int b, int c) {
    const auto& positions = _data.Positions;
    const Vector3 facing = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    AppendTriangle(Tris(), a, b, c, Vector3::Dot(facing, _data.Normals[a] + _data.Normals[b] + _data.Normals[c]) < 0);
}

void VMesh::Quad(int a, int b, int c, int d) {
    Tri(a, b, c);
    Tri(a, c, d);
}

VMesh::Axes VMesh::Basis(Vector3 direction) {
    // The threshold compares a cosine, so `direction` must have unit length.
    const Vector3 reference = std::abs(direction.Y) < UprightDirection ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
    const Vector3 u = Vector3::Cross(direction, reference).Normalized();
    return {u, Vector3::Cross(direction, u).Normalized()};
}

VMesh& VMesh::Tube(Vector3 a, Vector3 b, float radius, int sides, bool caps) {
    const float length = (b - a).Length();
    if (length < MinTubeLength) return *this;
    const Vector3 axis = (b - a) / length;
    const Axes axes = Basis(axis);
    const int first = _data.VertexCount();
    // Vertices come in pairs, even offsets at `a` and odd ones at `b`. Ten sides make eleven
    // pairs, the last on top of the first, with u running from 0 to the full circumference.
    for (int side = 0; side <= sides; ++side) {
        const float angle = AngleOf(side, sides);
        const Vector3 radial = Radial(axes, angle);
        V(a + radial * radius, radial, {angle * radius, 0});
        V(b + radial * radius, radial, {angle * radius, length});
    }
    for (int side = 0; side < sides; ++side) {
        const int corner = first + 2 * side;
        Quad(corner, corner + 1, corner + 3, corner + 2);
    }
    // The caps bring their own vertices with normals along the axis, which keeps the rim a hard
    // edge.
    return caps ? Disc(a, -axis, radius, sides).Disc(b, axis, radius, sides) : *this;
}

VMesh& VMesh::Disc(Vector3 center, Vector3 normal, float radius, int sides) {
    const Axes axes = Basis(normal);
    const int hub = V(center, normal, {0, 0});
    for (int side = 0; side <= sides; ++side) {
        const Vector3 offset = Radial(axes, AngleOf(side, sides)) * radius;
        V(center + offset, normal, {offset.X, offset.Z});
    }
    for (int side = 0; side < sides; ++side) Tri(hub, hub + 1 + side, hub + 2 + side);
    return *this;
}

VMesh& VMesh::Bent(float radius, int sides, const std::vector<Vector3>& points) {
    // Only the first and last tubes get caps; the balls cover the joints between. Four points make
    // three tubes, the middle one open, and two balls. Writing i + 1 < size instead of i < size -
    // 1 keeps an empty list from wrapping round.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        Tube(points[i], points[i + 1], radius, sides, i == 0 || i + 2 == points.size());
    for (size_t i = 1; i + 1 < points.size(); ++i) Ball(points[i], radius, sides);
    return *this;
}

VMesh& VMesh::Ball(Vector3 center, float radius, int sides) {
    // Latitude spans half the angle of longitude, so half as many rings keep the quads even: 12
    // sides give 6 rings, both in steps of 30 degrees.
    return Ellipsoid(center, {radius, radius, radius}, Max(4, sides / 2), sides);
}

VMesh& VMesh::Ellipsoid(Vector3 center, Vector3 radii, int rings, int segments, const KeepRule& keep, bool inward) {
    const auto latitudeOf = [&](float ring) { return ring * Pi / Max(rings, 1) - Pi / 2; };
    const auto longitudeOf = [&](float segment) { return segment * (2 * Pi) / Max(segments, 1); };
    const int first = _data.VertexCount();
    for (int ring = 0; ring <= rings; ++ring) {
        for (int segment = 0; segment <= segments; ++segment) {
            const float latitude = latitudeOf(ring), longitude = longitudeOf(segment);
            const Vector3 unit = OnUnitSphere(latitude, longitude);
            // Dividing by the radii, not multiplying, keeps the normal perpendicular to a
            // stretched surface. No radius may be zero.
            const Vector3 normal = Vector3{unit.X / radii.X, unit.Y / radii.Y, unit.Z / radii.Z}.Normalized();
            V(center + Vector3::Scale(radii, unit), inward ? -normal : normal,
              {radii.X * longitude, radii.Y * latitude});
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // Tested at the middle of the quad. The vertices of a dropped quad stay, so the index
            // arithmetic below holds for all the others.
            if (keep && !keep(OnUnitSphere(latitudeOf(ring + 0.5f), longitudeOf(segment + 0.5f)))) continue;
            const int below = first + ring * (segments + 1) + segment;
            const int above = below + segments + 1;
            Quad(below, above, above + 1, below + 1);
        }
    }
    return *this;
}

VMesh& VMesh::Box(Vector3 center, Vector3 size, Quaternion rotation) {
    for (const BoxFace& face : BoxFaces) {
        // Each direction lies along one axis, so the dot product picks one extent: on the +x face
        // a size of (2, 1, 4) gives width 4 and height 1.
        const float width = std::abs(Vector3::Dot(face.AlongU, size)),
                    height = std::abs(Vector3::Dot(face.AlongV, size));
        const int first = _data.VertexCount();
        for (const Vector2 corner : FaceCorners) {
            const Vector3 signs = face.Normal + face.AlongU * (2 * corner.X - 1) + face.AlongV * (2 * corner.Y - 1);
            V(center + rotation * Vector3::Scale(size / 2, signs), rotation * face.Normal,
              {corner.X * width, corner.Y * height});
        }
        Quad(first, first + 1, first + 2, first + 3);
    }
    return *this;
}

VMesh& VMesh::Lathe(Vector3 center, Vector3 axis, const std::vector<Vector2>& profile, int sides) {
    const Vector3 direction = axis.Normalized();
    const Axes axes = Basis(direction);
    const int count = static_cast<int>(profile.size());
    const int first = _data.VertexCount();
    for (int side = 0; side <= sides; ++side) {
        const float angle = AngleOf(side, sides);
        const Vector3 radial = Radial(axes, angle);
        float arcLength = 0;
        for (int i = 0; i < count; ++i) {
            const Vector2 previous = profile[Max(i - 1, 0)];
            // Taken between the two neighbours, or one-sided at the ends, so bends are shaded
            // smoothly. Listing a profile point twice gives its copies the tangents of the
            // segments before and after, which makes a hard edge there.
            const Vector2 tangent = (profile[Min(i + 1, count - 1)] - previous).Normalized();
            arcLength += (profile[i] - previous).Length();
            V(center + direction * profile[i].X + radial * profile[i].Y,
              (direction * -tangent.Y + radial * tangent.X).Normalized(), {LatheUvPerRadian * angle, arcLength});
        }
    }
    for (int side = 0; side < sides; ++side) {
        for (int i = 0; i + 1 < count; ++i) {
            const int corner = first + side * count + i;
            Quad(corner, corner + 1, corner + count + 1, corner + count);
        }
    }
    return *this;
}

VMesh& VMesh::Blade(Vector3 root, Vector3 tip, Vector3 side, float rootWidth, float tipWidth, float thickness) {
    const float length = (tip - root).Length();
    const Vector3 along = (tip - root).Normalized();
    const Vector3 across = (side - along * Vector3::Dot(side, along)).Normalized();
    const Quaternion rotation = Quaternion::LookRotation(along, Vector3::Cross(across, along).Normalized());
    // The boxes meet halfway: with length 2 they are centred at 0.5 and 1.5, each 1 long. Widths
    // of 0.4 and 0.1 make the second box 0.25 wide.
    Box(root + along * (0.25f * length), {rootWidth, thickness, 0.5f * length}, rotation);
    return Box(root + along * (0.75f * length), {(rootWidth + tipWidth) / 2, 0.8f * thickness, 0.5f * length},
               rotation);
}

MeshPtr VMesh::ToMesh(std::string name) const {
    MeshData data = _data;
    // A builder that drew nothing has no submesh yet.
    if (data.SubMeshes.empty()) data.SubMeshes.resize(1);
    return FinishMesh(std::move(name), std::move(data));
}

}  // namespace OstrelKethra::Client
