/*
 * Gathers vertices in one shared pool and triangle indices in a list per material number. Points
 * enter through the current transform, so a Push acts only on what is added before its matching
 * Pop. Mat and Tint are read in the same way, at the moment a vertex or triangle is added. ToData
 * and ToMesh copy the result, so building can go on after them.
 */
#include "meshes/builders/GunMesh.h"

#include <cmath>
#include <utility>

#include "meshes/builders/FinishMesh.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MinDoubleArea = 1e-11f;

}  // namespace

void GunMesh::Reserve(int vertices) {
    _vertices.Positions.reserve(vertices);
    _vertices.Normals.reserve(vertices);
    _vertices.Uv0.reserve(vertices);
    _vertices.Colors32.reserve(vertices);
}

GunMesh& GunMesh::M(int mat) {
    Mat = mat;
    return *this;
}

void GunMesh::Push(Vector3 position, Quaternion rotation, float scale) {
    _savedTransforms.push_back(_transform);
    _transform = _transform * Matrix4::TRS(position, rotation, {scale, scale, scale});
}

void GunMesh::Pop() {
    _transform = _savedTransforms.back();
    _savedTransforms.pop_back();
}

Vector2 GunMesh::Project(Vector3 point, Vector3 normal) {
    const float x = std::abs(normal.X), y = std::abs(normal.Y), z = std::abs(normal.Z);
    // A normal of (0, 1, 0) gives (z, x). On a tie x wins over y, and y over z.
    if (x >= y && x >= z) return {point.Z, point.Y};
    return y >= z ? Vector2{point.Z, point.X} : Vector2{point.X, point.Y};
}

int GunMesh::Vert(Vector3 point, Vector3 normal) {
    return VertUv(point, normal, Project(point, normal));
}

int GunMesh::VertUv(Vector3 point, Vector3 normal, Vector2 uv) {
    _vertices.Positions.push_back(_transform.MultiplyPoint(point));
    // Push takes one scale for all three axes, so the normal only needs its length restored.
    _vertices.Normals.push_back(_transform.MultiplyVector(normal).Normalized());
    _vertices.Uv0.push_back(uv);
    _vertices.Colors32.push_back(Tint);
    return _vertices.VertexCount() - 1;
}

void GunMesh::Tri(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    Vector3 facing = Vector3::Cross(b - a, c - a);
    const float doubleArea = facing.Length();
    if (doubleArea < MinDoubleArea) return;
    // Swapping two corners reverses the winding, and the normal must turn with it. A hint at right
    // angles to the triangle keeps the given order.
    if (Vector3::Dot(outward, facing) < 0) {
        std::swap(b, c);
        facing = -facing;
    }
    std::vector<int>& indices = List();
    for (const Vector3 corner : {a, b, c}) indices.push_back(Vert(corner, facing / doubleArea));
}

void GunMesh::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    Tri(a, b, c, outward);
    Tri(a, c, d, outward);
}

void GunMesh::Polygon(const std::vector<Vector3>& points, const Outline& flat, Vector3 outward) {
    const std::vector<int> corners = Triangulate(flat);
    for (size_t i = 0; i < corners.size(); i += 3)
        Tri(points[corners[i]], points[corners[i + 1]], points[corners[i + 2]], outward);
}

int GunMesh::Triangles() const {
    size_t count = 0;
    for (const auto& [mat, indices] : _indicesByMat) count += indices.size() / 3;
    return static_cast<int>(count);
}

MeshData GunMesh::ToData(std::vector<int>& slots) const {
    MeshData data = _vertices;
    slots.clear();
    for (const auto& [mat, indices] : _indicesByMat) {
        // Slots count up from 0 whatever the material numbers are: materials 2 and 7 fill slots 0
        // and 1.
        IndicesOfSlot(data, static_cast<int>(slots.size())) = indices;
        slots.push_back(mat);
    }
    return data;
}

MeshPtr GunMesh::ToMesh(std::string name, std::vector<int>& slots) const {
    return FinishMesh(std::move(name), ToData(slots));
}

}  // namespace OstrelKethra::Client
