/*
 * Builds four meshes, each on the first request, and hands the same one to every later caller.
 * Make has a shape's function fill an empty MeshData, then works out the tangents and creates the
 * mesh. All the shapes are made of grids from AddPatch: the flat ones through AddSquare, the
 * sphere by bending a single grid. The static locals make each mesh once even if several threads
 * ask at the same time.
 */
#include "platform/render/Primitives.h"

#include "platform/render/Mesh.h"

namespace OstrelKethra::Platform::Primitives {
namespace {

// Both give steps of 11.25 degrees: 360 / 32 around and 180 / 16 from pole to pole.
constexpr int SphereSegments = 32;
constexpr int SphereRings = 16;

struct SurfacePoint {
    Vector3 Position;
    Vector3 Normal;
};

// A grid over u and v in 0..1, whose front is seen with u running right and v up.
template <typename PointAt>
void AddPatch(MeshData& mesh, int columns, int rows, PointAt pointAt) {
    // Keeps the indices already there, so that several patches can join in one submesh, as the
    // cube's six do.
    mesh.SubMeshes.resize(1);
    std::vector<int>& indices = mesh.SubMeshes[0].Indices;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Taken before the pushes below, so it is the index that this vertex is about to get.
            const int vertex = mesh.VertexCount();
            const Vector2 uv(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
            const SurfacePoint point = pointAt(uv);
            mesh.Positions.push_back(point.Position);
            mesh.Normals.push_back(point.Normal);
            mesh.Uv0.push_back(uv);
            // The last row and column only close the cells before them. A 1 x 1 patch has four
            // vertices and the indices 0, 2, 1, 1, 2, 3.
            if (row == rows || column == columns) continue;
            const int above = vertex + columns + 1;
            indices.insert(indices.end(), {vertex, above, vertex + 1, vertex + 1, above, above + 1});
        }
    }
}

void AddSquare(MeshData& mesh, Vector3 normal, float distance, float side) {
    // Up would be parallel to a vertical normal and their cross product zero, so such squares take
    // Forward.
    const Vector3 up = normal.Y == 0.0f ? Vector3::Up : Vector3::Forward;
    const Vector3 right = Vector3::Cross(normal, up);
    AddPatch(mesh, 1, 1, [&](Vector2 uv) {
        return SurfacePoint{normal * distance + (right * (uv.X - 0.5f) + up * (uv.Y - 0.5f)) * side, normal};
    });
}

template <typename Build>
MeshPtr Make(std::string name, Build build) {
    MeshData data;
    build(data);
    data.RecalculateTangents();
    return Mesh::Create(std::move(name), std::move(data));
}

}  // namespace

const MeshPtr& Cube() {
    static const MeshPtr mesh = Make("Cube", [](MeshData& data) {
        for (const Vector3 axis : {Vector3::Right, Vector3::Up, Vector3::Forward}) {
            // The distance is half the side, so the faces meet at the edges. Each face has its own
            // four vertices, 24 in all, which keeps the normals flat.
            AddSquare(data, axis, 0.5f, 1.0f);
            AddSquare(data, -axis, 0.5f, 1.0f);
        }
    });
    return mesh;
}

const MeshPtr& Plane() {
    static const MeshPtr mesh = Make("Plane", [](MeshData& data) { AddSquare(data, Vector3::Up, 0.0f, 10.0f); });
    return mesh;
}

const MeshPtr& Quad() {
    static const MeshPtr mesh = Make("Quad", [](MeshData& data) { AddSquare(data, Vector3::Back, 0.0f, 1.0f); });
    return mesh;
}

const MeshPtr& Sphere() {
    static const MeshPtr mesh = Make("Sphere", [](MeshData& data) {
        AddPatch(data, SphereSegments, SphereRings, [](Vector2 uv) {
            // v runs from the bottom pole, where the normal's Y is -1, through 0 at the equator to
            // 1 at the top. The first and last columns share their places but have u 0 and 1, so
            // that a texture closes at the seam.
            const Vector3 normal =
                (Vector3::FromYaw(-360.0f * uv.X) * SinDeg(180.0f * uv.Y)).WithY(-CosDeg(180.0f * uv.Y));
            return SurfacePoint{normal * 0.5f, normal};
        });
    });
    return mesh;
}

}  // namespace OstrelKethra::Platform::Primitives
