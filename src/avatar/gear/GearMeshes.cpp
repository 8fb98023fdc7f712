/*
 * Builds each shape by adding vertices and triangles to a Builder, whose Done hands the arrays to
 * Finish. Finish corrects the winding against the vertex normals, computes tangents and creates
 * the mesh. The shape code can therefore list triangles in either direction, but its normals must
 * point outwards. Round shapes repeat their first column at the end, so that the texture
 * coordinate can run on to the full circumference instead of jumping back to zero.
 */
#include "avatar/gear/GearMeshes.h"

#include <array>
#include <cmath>

#include "platform/render/Mesh.h"

namespace OstrelKethra::Client::GearMeshes {
namespace {

constexpr float TwoPi = 2.0f * Pi;
// The dome's last row lies below the hemisphere's rim, at height -0.25 and radius 1.02.
constexpr float DomeSkirtDrop = -0.25f;
constexpr float DomeSkirtFlare = 1.02f;
constexpr float StudHalfWidth = 0.035f;
constexpr float StudHalfHeight = 0.6f;
// Stud bases sit at radius 1 and their tips at 1.06, so a stud stands out by 0.06 of the band's
// radius.
constexpr float StudApex = 1.06f;

// The first three arrays run in parallel, one entry per vertex. Add keeps them in step and returns
// the new vertex's index for use in Triangle.
struct Builder {
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uvs;
    std::vector<int> Triangles;

    int Add(Vector3 position, Vector3 normal, Vector2 uv) {
        Positions.push_back(position);
        Normals.push_back(normal);
        Uvs.push_back(uv);
        return static_cast<int>(Positions.size()) - 1;
    }
    void Triangle(int a, int b, int c) { Triangles.insert(Triangles.end(), {a, b, c}); }
    // Moves the arrays out, so a builder yields one mesh and is then used up.
    MeshPtr Done(std::string name) {
        return Finish(std::move(name), std::move(Positions), std::move(Normals), std::move(Uvs), std::move(Triangles));
    }
};

// Angle 0 points along +Z and a quarter turn along +X.
Vector3 Around(float theta, float y = 0.0f) {
    return {std::sin(theta), y, std::cos(theta)};
}

// Metres along the circumference of the ellipse with the part's half sizes, at column j of `segments`.
float AroundMetres(Vector3 metres, int j, int segments) {
    // Takes the circumference as 2 * Pi times the mean of the two half sizes. With X and Z both
    // 0.1, the last column gets about 0.628.
    return (metres.X + metres.Z) * Pi * static_cast<float>(j) / static_cast<float>(segments);
}

// The two triangles of every quad between rows of `columns` + 1 vertices each.
void Bands(Builder& mesh, int bands, int columns) {
    // Needs the rows added one after another, from vertex 0 on. With 20 columns a row holds 21
    // vertices, so row 1 starts at 21 and the vertex in the next row is at 42.
    for (int i = 0; i < bands; ++i) {
        for (int j = 0; j < columns; ++j) {
            const int a = i * (columns + 1) + j;
            mesh.Triangle(a, a + columns + 1, a + 1);
            mesh.Triangle(a + 1, a + columns + 1, a + columns + 2);
        }
    }
}

// Vertices alternate bottom and top, so column i has indices 2i and 2i + 1. The band is a single
// open layer from -0.5 to 0.5 in height.
void RingSide(Builder& mesh, int segments, Vector3 metres) {
    for (int i = 0; i <= segments; ++i) {
        const float theta = TwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float u = AroundMetres(metres, i, segments);
        mesh.Add(Around(theta, -0.5f), Around(theta), {u, 0.0f});
        mesh.Add(Around(theta, 0.5f), Around(theta), {u, metres.Y});
    }
    for (int i = 0; i < segments; ++i) {
        mesh.Triangle(2 * i, 2 * i + 1, 2 * i + 2);
        mesh.Triangle(2 * i + 2, 2 * i + 1, 2 * i + 3);
    }
}

// Has its own rim vertices, because the side's normals point outwards and these point up or down.
// Both caps list their triangles the same way round, and Finish flips those of the lower one.
void Cap(Builder& mesh, int segments, Vector3 metres, float y) {
    const Vector3 normal = y >= 0.0f ? Vector3::Up : Vector3::Down;
    const int centre = mesh.Add({0.0f, y, 0.0f}, normal, {});
    for (int j = 0; j <= segments; ++j) {
        const float theta = TwoPi * static_cast<float>(j) / static_cast<float>(segments);
        mesh.Add(Around(theta, y), normal, {metres.X * std::sin(theta), metres.Z * std::cos(theta)});
    }
    for (int j = 0; j < segments; ++j) mesh.Triangle(centre, centre + j + 1, centre + j + 2);
}

}  // namespace

MeshPtr Shape(GearShape shape, Vector3 metres) {
    switch (shape) {
        case GearShape::Dome: return Dome(20, 8, metres);
        case GearShape::Ring: return Ring(24, metres);
        // Takes no size, since the studs carry small fixed texture coordinates.
        case GearShape::Rivets: return Rivets(16);
        case GearShape::Sphere: return Sphere(16, 10, metres);
        case GearShape::Cylinder: return Cylinder(14, metres);
        default: return Box(metres);
    }
}

MeshPtr Dome(int segments, int rings, Vector3 metres) {
    Builder mesh;
    // Rows 0 to `rings` form the hemisphere and one more forms the skirt. With 8 rings that is 10
    // rows, hence the 9 bands passed below.
    for (int i = 0; i <= rings + 1; ++i) {
        const bool skirt = i > rings;
        const float phi = skirt ? Pi / 2 : Pi / 2 * static_cast<float>(i) / static_cast<float>(rings);
        const float radius = skirt ? DomeSkirtFlare : std::sin(phi);
        const float height = skirt ? DomeSkirtDrop : std::cos(phi);
        for (int j = 0; j <= segments; ++j) {
            const float theta = TwoPi * static_cast<float>(j) / static_cast<float>(segments);
            // The skirt's normals are level, like those of the rim row above it, so the shading
            // runs on without a crease.
            const Vector3 normal =
                skirt ? Around(theta)
                      : Vector3{std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta)};
            mesh.Add({radius * std::sin(theta), height, radius * std::cos(theta)}, normal,
                     {AroundMetres(metres, j, segments), metres.Y * phi});
        }
    }
    Bands(mesh, rings + 1, segments);
    return mesh.Done("GearDome");
}

MeshPtr Sphere(int segments, int rings, Vector3 metres) {
    Builder mesh;
    // The first and last rows each collapse to a pole, which leaves some triangles with no area;
    // Finish does not turn those.
    for (int i = 0; i <= rings; ++i) {
        const float phi = Pi * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j <= segments; ++j) {
            const float theta = TwoPi * static_cast<float>(j) / static_cast<float>(segments);
            const Vector3 point{std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta)};
            mesh.Add(point, point, {AroundMetres(metres, j, segments), metres.Y * phi});
        }
    }
    Bands(mesh, rings, segments);
    return mesh.Done("GearSphere");
}

MeshPtr Ring(int segments, Vector3 metres) {
    Builder mesh;
    RingSide(mesh, segments, metres);
    return mesh.Done("GearRing");
}

MeshPtr Cylinder(int segments, Vector3 metres) {
    Builder mesh;
    RingSide(mesh, segments, metres);
    Cap(mesh, segments, metres, -0.5f);
    Cap(mesh, segments, metres, 0.5f);
    return mesh.Done("GearCylinder");
}

MeshPtr Rivets(int count) {
    Builder mesh;
    // Each stud is a four-sided pyramid whose height scales with the part's Y size: at 0.05, as on
    // the metal helmet, its half height is 0.03 anchor units.
    for (int k = 0; k < count; ++k) {
        const float theta = TwoPi * static_cast<float>(k) / static_cast<float>(count);
        const Vector3 out = Around(theta);
        const Vector3 along{std::cos(theta), 0.0f, -std::sin(theta)};
        const Vector3 up = Vector3::Up * StudHalfHeight;
        const std::array<Vector3, 4> base{out + along * StudHalfWidth + up, out - along * StudHalfWidth + up,
                                          out - along * StudHalfWidth - up, out + along * StudHalfWidth - up};
        const Vector3 apex = out * StudApex;
        for (int side = 0; side < 4; ++side) {
            const Vector3 from = base[static_cast<std::size_t>(side)];
            const Vector3 to = base[static_cast<std::size_t>((side + 1) % 4)];
            // The order of the base corners makes this normal point outwards. Finish turns
            // triangles to suit the normal, so reversing the corners would turn the studs inside
            // out. Sides share no vertices, which keeps their edges sharp.
            const Vector3 normal = Vector3::Cross(to - from, apex - from).Normalized();
            const int first = mesh.Add(from, normal, {0.0f, 0.0f});
            mesh.Add(to, normal, {0.1f, 0.0f});
            mesh.Add(apex, normal, {0.0f, 0.1f});
            mesh.Triangle(first, first + 2, first + 1);
        }
    }
    return mesh.Done("GearRivets");
}

// E and F are the directions of a face's width and height. For a box of 0.4 by 1.0 by 0.1 the
// front face gets texture coordinates up to 0.4 and 1.0, and a side face up to 0.1 and 1.0. The
// absolute value is needed because some directions are negative.
MeshPtr Box(Vector3 metres) {
    struct Face {
        Vector3 Normal, E, F;
    };
    constexpr Face Faces[]{
        {Vector3::Forward, Vector3::Left, Vector3::Up},  {Vector3::Back, Vector3::Right, Vector3::Up},
        {Vector3::Right, Vector3::Forward, Vector3::Up}, {Vector3::Left, Vector3::Back, Vector3::Up},
        {Vector3::Up, Vector3::Right, Vector3::Forward}, {Vector3::Down, Vector3::Right, Vector3::Back},
    };
    Builder mesh;
    for (const Face& face : Faces) {
        const float u = std::abs(Vector3::Dot(face.E, metres));
        const float v = std::abs(Vector3::Dot(face.F, metres));
        const Vector3 middle = face.Normal * 0.5f;
        const Vector3 e = face.E * 0.5f;
        const Vector3 f = face.F * 0.5f;
        const int b = mesh.Add(middle - e - f, face.Normal, {0.0f, 0.0f});
        mesh.Add(middle + e - f, face.Normal, {u, 0.0f});
        mesh.Add(middle + e + f, face.Normal, {u, v});
        mesh.Add(middle - e + f, face.Normal, {0.0f, v});
        mesh.Triangle(b, b + 2, b + 1);
        mesh.Triangle(b, b + 3, b + 2);
    }
    return mesh.Done("GearBox");
}

MeshPtr Finish(std::string name, std::vector<Vector3> positions, std::vector<Vector3> normals, std::vector<Vector2> uvs,
               std::vector<int> triangles) {
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector3 p0 = positions[static_cast<std::size_t>(triangles[t])];
        const Vector3 p1 = positions[static_cast<std::size_t>(triangles[t + 1])];
        const Vector3 p2 = positions[static_cast<std::size_t>(triangles[t + 2])];
        const Vector3 facing = Vector3::Cross(p1 - p0, p2 - p0);
        // The sum is not averaged, as only the sign of the dot product is used.
        const Vector3 normal = normals[static_cast<std::size_t>(triangles[t])] +
                               normals[static_cast<std::size_t>(triangles[t + 1])] +
                               normals[static_cast<std::size_t>(triangles[t + 2])];
        // Swapping two corners reverses the winding. This loop has to run before the arrays are
        // moved into the mesh data.
        if (Vector3::Dot(facing, normal) < 0.0f) std::swap(triangles[t + 1], triangles[t + 2]);
    }
    MeshData data;
    data.Positions = std::move(positions);
    data.Normals = std::move(normals);
    data.Uv0 = std::move(uvs);
    data.SubMeshes.push_back({std::move(triangles)});
    // Tangents depend on positions, normals, texture coordinates and triangles, so this comes
    // after all four are in place.
    data.RecalculateTangents();
    return Mesh::Create(std::move(name), std::move(data));
}

}  // namespace OstrelKethra::Client::GearMeshes
