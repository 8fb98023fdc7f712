/*
 * Turns boxes, beams, cylinders and rocks into loose triangles. Every shape ends in the Tri that
 * takes texture coordinates, which appends three vertices to _data and files their indices under
 * the submesh that SlotFor picks. The slot and its rules are read as each triangle is added, so
 * set them before drawing the surfaces they concern. ToMesh finishes what has gathered and leaves
 * the builder as it was.
 */
#include "meshes/builders/MeshBuilder.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "base/Math.h"
#include "meshes/builders/FinishMesh.h"
#include "shared/world/SeededRandom.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MinBeamLength = 0.0001f;
constexpr float UprightBeam = 0.95f;  // Steeper beams take their roll from +z instead of +y.
constexpr float ConeTipRadius = 0.001f;

using FaceCorners = std::array<Vector3, 4>;

// The faces of the cube from -1 to 1.
constexpr std::array<FaceCorners, 2> EndFaces{{
    {{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},  // -z
    {{{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}}},      // +z
}};
// Corners go round the edge so that cross(b - a, c - a) points out of the cube. Beam also relies
// on corners 0 and 2 lying on a diagonal.
constexpr std::array<FaceCorners, 4> LongFaces{{
    {{{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}},  // -x
    {{{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},      // +x
    {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},      // +y
    {{{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}},  // -y
}};

constexpr std::array<Vector3, 6> RockRing{
    {{1, 0.1f, 0}, {0.5f, 0, -0.8f}, {-0.6f, 0.1f, -0.7f}, {-1, 0, 0.1f}, {-0.4f, 0.1f, 0.8f}, {0.6f, 0, 0.7f}}};

Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c) {
    return Vector3::Cross(b - a, c - a).Normalized();
}

void AddBoxFaces(MeshBuilder& builder, std::span<const FaceCorners> faces, Vector3 center, Vector3 size,
                 Color32 color) {
    const auto place = [&](Vector3 corner) { return center + Vector3::Scale(corner, size / 2); };
    for (const FaceCorners& face : faces)
        builder.Quad(place(face[0]), place(face[1]), place(face[2]), place(face[3]), color);
}

// Emits a face of the unit cube; `place` and `uv` give each corner its position and its texture coordinates.
template <typename Place, typename Uv>
void AddMappedFace(MeshBuilder& builder, const FaceCorners& face, Color32 color, Place place, Uv uv) {
    for (const int i : {1, 2})
        builder.Tri(place(face[0]), place(face[i]), place(face[i + 1]), color, uv(face[0]), uv(face[i]),
                    uv(face[i + 1]));
}

}  // namespace

// An index equal to count comes round to the first point, so a loop can ask for index + 1 without
// wrapping it. With count 4, index 1 has the angle pi / 2 and lies at x = radius, z = 0.
Vector3 OnRing(int index, int count, float radius, float y) {
    const float angle = index * Pi * 2 / count;
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

MeshBuilder::MeshBuilder() {
    _data.SubMeshes.resize(1);
    _data.SrgbColors = true;
}

// Drops the axis on which the normal is longest: (0.6, 0, 0.8) drops z and gives (x, y). On a tie
// y wins, then x. Positions are used unscaled, so neighbouring faces that drop the same axis
// continue each other's texture.
Vector2 MeshBuilder::Project(Vector3 point, Vector3 normal) {
    const float x = std::abs(normal.X), y = std::abs(normal.Y), z = std::abs(normal.Z);
    if (y >= x && y >= z) return {point.X, point.Z};
    return x >= z ? Vector2{point.Z, point.Y} : Vector2{point.X, point.Y};
}

int MeshBuilder::SlotFor(Color32 color, Vector3 normal) const {
    if (SlotOfFace) return SlotOfFace(color, normal);
    return SlotOf ? SlotOf(color) : Slot;
}

void MeshBuilder::Tri(Vector3 a, Vector3 b, Vector3 c, Color32 color) {
    const Vector3 normal = FaceNormal(a, b, c);
    Tri(a, b, c, color, Project(a, normal), Project(b, normal), Project(c, normal));
}

void MeshBuilder::Tri(Vector3 a, Vector3 b, Vector3 c, Color32 color, Vector2 uvA, Vector2 uvB, Vector2 uvC) {
    const Vector3 normal = FaceNormal(a, b, c);
    // Taken before the inserts, this is the index that `a` is about to get. The four arrays below
    // must grow by the same three entries, as one index reads them all.
    const int first = _data.VertexCount();
    _data.Positions.insert(_data.Positions.end(), {a, b, c});
    _data.Normals.insert(_data.Normals.end(), 3, normal);
    _data.Colors32.insert(_data.Colors32.end(), 3, color);
    _data.Uv0.insert(_data.Uv0.end(), {uvA, uvB, uvC});
    AppendTriangle(IndicesOfSlot(_data, SlotFor(color, normal)), first, first + 1, first + 2);
}

// The halves get their own normals and slots, so four corners that are not in one plane show a
// crease from a to c.
void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color32 color) {
    Tri(a, b, c, color);
    Tri(a, c, d, color);
}

MeshBuilder& MeshBuilder::Box(Vector3 center, Vector3 size, Color32 color) {
    AddBoxFaces(*this, EndFaces, center, size, color);
    AddBoxFaces(*this, LongFaces, center, size, color);
    return *this;
}

MeshBuilder& MeshBuilder::BoxPair(Vector3 center, Vector3 size, Color32 color) {
    return Box({-center.X, center.Y, center.Z}, size, color).Box(center, size, color);
}

MeshBuilder& MeshBuilder::FittedBox(Vector3 center, Vector3 size, Color32 color) {
    const auto place = [&](Vector3 corner) { return center + Vector3::Scale(corner, size / 2); };
    // X * Z turns u round on the -z face, so that the picture runs the same way for a viewer in
    // front of either face: at x = 1, u is 1 on +z and 0 on -z.
    const auto stretch = [](Vector3 corner) {
        return Vector2{0.5f * corner.X * corner.Z + 0.5f, 0.5f * corner.Y + 0.5f};
    };
    for (const FaceCorners& face : EndFaces) AddMappedFace(*this, face, color, place, stretch);
    AddBoxFaces(*this, LongFaces, center, size, color);
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vector3 a, Vector3 b, float width, float height, Color32 color) {
    const float length = (b - a).Length();
    if (length < MinBeamLength) return *this;
    const Vector3 forward = (b - a) / length;
    // A reference parallel to the beam would make the cross product below zero.
    const Vector3 reference = std::abs(forward.Y) > UprightBeam ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    const Vector3 right = Vector3::Cross(reference, forward).Normalized();
    const Vector3 up = Vector3::Cross(forward, right);
    const Vector3 center = (a + b) / 2;
    const Vector3 half{width / 2, height / 2, length / 2};
    // Makes u the distance from the origin along the beam's direction. A beam from z = 0 to 2 has
    // its centre at 1 and u from 0 to 2; the next, from 2 to 5, has its centre at 3.5 and u from 2
    // to 5.
    const float centerAlong = Vector3::Dot(center, forward);

    const auto place = [&](Vector3 corner) {
        const Vector3 local = Vector3::Scale(corner, half);
        return center + right * local.X + up * local.Y + forward * local.Z;
    };
    const auto endUv = [&](Vector3 corner) { return Vector2{half.X * corner.X, half.Y * corner.Y}; };
    for (const FaceCorners& face : EndFaces) AddMappedFace(*this, face, color, place, endUv);
    for (const FaceCorners& face : LongFaces) {
        // Opposite corners share x only on the two x faces, where v follows the height; on the y
        // faces it follows the width.
        const bool isFlank = face[0].X == face[2].X;
        AddMappedFace(*this, face, color, place, [&](Vector3 corner) {
            const Vector3 local = Vector3::Scale(corner, half);
            return Vector2{centerAlong + local.Z, isFlank ? local.Y : local.X};
        });
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vector3 start, float bottomRadius, float topRadius, float height, int sides,
                                   Color32 color) {
    const Vector3 top = start + Vector3{0, height, 0};
    const auto rim = [&](Vector3 center, float radius, int side) { return center + OnRing(side, sides, radius, 0); };
    for (int side = 0; side < sides; ++side) {
        const Vector3 low = rim(start, bottomRadius, side);
        const Vector3 nextLow = rim(start, bottomRadius, side + 1);
        // A narrower top is drawn as a point, with one wall triangle a side and no top cap. Eight
        // sides take 32 triangles as a frustum and 16 as a cone.
        if (topRadius > ConeTipRadius) {
            const Vector3 high = rim(top, topRadius, side);
            const Vector3 nextHigh = rim(top, topRadius, side + 1);
            Tri(low, nextHigh, high, color);
            Tri(low, nextLow, nextHigh, color);
            Tri(top, high, nextHigh, color);
        } else {
            Tri(low, nextLow, top, color);
        }
        Tri(start, nextLow, low, color);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Rock(Vector3 center, Vector3 halfSize, int seed, Color32 color) {
    // Each jitter draws one number, so the order of the calls below is part of what a seed means.
    SeededRandom random(seed);
    const auto jitter = [&](Vector3 direction) {
        const float reach = 0.75f + 0.5f * static_cast<float>(random.NextUnit());
        return center + Vector3::Scale(halfSize, direction) * reach;
    };
    const Vector3 top = jitter({0, 1, 0});
    const Vector3 bottom = jitter({0, -1, 0});
    std::array<Vector3, RockRing.size()> ring = RockRing;
    // Jittered once, before any triangle, so that neighbouring faces meet in the same corner; a
    // fresh draw per face would tear the rock open.
    for (Vector3& point : ring) point = jitter(point);
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vector3 next = ring[(i + 1) % ring.size()];
        Tri(top, ring[i], next, color);
        Tri(bottom, next, ring[i], color);
    }
    return *this;
}

MeshPtr MeshBuilder::ToMesh(std::string name) const {
    return FinishMesh(std::move(name), _data);
}

MeshPtr BuildMesh(std::string name, const std::function<void(MeshBuilder&)>& shape) {
    MeshBuilder builder;
    shape(builder);
    return builder.ToMesh(std::move(name));
}

}  // namespace OstrelKethra::Client
