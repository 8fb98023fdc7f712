/*
 * Builds an icon model from simple shapes, collecting vertices and triangles in _data until ToMesh
 * turns them into a mesh. At and Use set the transform and the material for whatever is added
 * after them, so they must come before the shape they are meant for. The flat shapes all end in
 * FlatTri, which adds its corners through Vert, where the transform is applied, and files the
 * triangle under the current material's slot through Tri.
 */
#include "icons/models/IconMesh.h"

#include <cmath>

#include "meshes/builders/FinishMesh.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SheetUndersideShade = 0.8f;

// Projects along the axis that the face mostly looks along, so that the texture is not smeared
// over steep sides. FlatTri passes points from before the transform, so a scale given to At
// stretches the texture with the shape.
Vector2 PlanarUv(Vector3 point, Vector3 normal) {
    if (std::abs(normal.Y) > 0.6f) return {point.X, point.Z};
    return {std::abs(normal.X) > std::abs(normal.Z) ? point.Z : point.X, point.Y};
}

}  // namespace

Color C(std::string_view hex) {
    return Color::ParseHex(hex).value().Linear();
}

IconMesh::Path Trace(int steps, const std::function<Vector3(float)>& pointAt) {
    IconMesh::Path path;
    // Both ends are included, so 8 steps give 9 points; steps must be above zero. In a Hoop the
    // last point therefore falls on the first again and closes the ring.
    for (int step = 0; step <= steps; ++step) path.push_back(pointAt(static_cast<float>(step) / steps));
    return path;
}

IconMesh::Path Hoop(int steps, float radius, float height) {
    return Trace(steps, [=](float turn) {
        return Vector3(radius * std::cos(TwoPi * turn), height, radius * std::sin(TwoPi * turn));
    });
}

IconMesh::ColorByIndex TwoTone(Color first, int secondFrom, Color second) {
    return [=](int index) { return index < secondFrom ? first : second; };
}

// Replaces the transform before it rather than adding to it; vertices already added stay where
// they are.
IconMesh& IconMesh::At(Vector3 position, Vector3 euler, Vector3 scale) {
    _transform = Matrix4::TRS(position, Quaternion::Euler(euler), scale);
    return *this;
}

IconMesh& IconMesh::Use(IconMat mat) {
    _mat = mat;
    return *this;
}

int IconMesh::Vert(Vector3 position, Vector3 normal, Color color, Vector2 uv) {
    _data.Positions.push_back(_transform.MultiplyPoint(position));
    _data.Normals.push_back(_transform.MultiplyVector(normal).Normalized());
    _data.Colors.push_back(color);
    _data.Uv0.push_back(uv);
    return _data.VertexCount() - 1;
}

void IconMesh::Tri(int a, int b, int c) {
    AppendTriangle(IndicesOfSlot(_data, static_cast<int>(_mat)), a, b, c);
}

// Here rows counts lines of vertices but columns counts the cells between them. With first 0 and 4
// columns a line holds 5 vertices, and the first cell becomes the triangles 0, 1, 5 and 1, 6, 5.
void IconMesh::JoinRows(int first, int rows, int columns, bool reversed) {
    std::vector<int>& indices = IndicesOfSlot(_data, static_cast<int>(_mat));
    const int stride = columns + 1;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int corner = first + row * stride + column;
            AppendTriangle(indices, corner, corner + 1, corner + stride, reversed);
            AppendTriangle(indices, corner + 1, corner + stride + 1, corner + stride, reversed);
        }
    }
}

IconMesh& IconMesh::FlatTri(Vector3 a, Vector3 b, Vector3 c, Color color) {
    // Crossed as directions, or the faces of a cartridge's primer would be too small to have a normal.
    const Vector3 normal = Vector3::Cross((b - a).Normalized(), (c - a).Normalized()).Normalized();
    // Each triangle has three vertices of its own, so that its edges stay sharp. The order of the
    // corners picks the side it faces: a at the origin, b along +Z and c along +X face up.
    const int first = _data.VertexCount();
    for (const Vector3 corner : {a, b, c}) Vert(corner, normal, color, PlanarUv(corner, normal));
    Tri(first, first + 1, first + 2);
    return *this;
}

IconMesh& IconMesh::FlatQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    return FlatTri(a, b, c, color).FlatTri(a, c, d, color);
}

IconMesh& IconMesh::Box(Vector3 center, Vector3 size, Color color, std::optional<Color> top) {
    const Bounds box(center, size);
    // The four corners of a face agree in one bit of their numbers: 2, 6, 7 and 3 all have bit 2
    // set, and make the face that takes the colour of the top.
    const auto face = [&](int a, int b, int c, int d, Color faceColor) {
        FlatQuad(box.Corner(a), box.Corner(b), box.Corner(c), box.Corner(d), faceColor);
    };
    face(0, 2, 3, 1, color);
    face(5, 7, 6, 4, color);
    face(4, 6, 2, 0, color);
    face(1, 3, 7, 5, color);
    face(2, 6, 7, 3, top.value_or(color));
    face(4, 0, 1, 5, color);
    return *this;
}

IconMesh& IconMesh::Disc(Vector3 center, Vector3 normal, float radius, int sides, const Varying<Color, float>& color,
                         int rings) {
    const Quaternion turn = Quaternion::FromTo(Vector3::Up, normal);
    const auto point = [&](int ring, int side) {
        const float angle = side * TwoPi / sides;
        return center + turn * Vector3(std::sin(angle), 0, std::cos(angle)) * (ring * radius / rings);
    };
    // Ring 0 has no inner edge, as its inner points all fall on the centre, so it takes one
    // triangle a side and the others two: 8 sides and 3 rings make 40. The colour is asked for at
    // the ring's inner edge, here 0, 1/3 and 2/3.
    for (int ring = 0; ring < rings; ++ring) {
        const Color ringColor = color(static_cast<float>(ring) / rings);
        for (int side = 0; side < sides; ++side) {
            FlatTri(point(ring, side), point(ring + 1, side), point(ring + 1, side + 1), ringColor);
            if (ring > 0) FlatTri(point(ring, side), point(ring + 1, side + 1), point(ring, side + 1), ringColor);
        }
    }
    return *this;
}

IconMesh& IconMesh::Sheet(float width, float depth, int cellsX, int cellsZ, const Varying<float, float, float>& lift,
                          const Varying<Color, float, float>& color, float thickness) {
    // Asked again for each cell that shares a corner, so lift must give the same height for the
    // same u and v, or the cells come apart.
    const auto corner = [&](float x, float z, float side) {
        const float u = x / cellsX;
        const float v = z / cellsZ;
        return Vector3(width * (u - 0.5f), lift(u, v) + thickness * side / 2, depth * (v - 0.5f));
    };
    for (int x = 0; x < cellsX; ++x) {
        for (int z = 0; z < cellsZ; ++z) {
            const Color cell = color((x + 0.5f) / cellsX, (z + 0.5f) / cellsZ);
            FlatQuad(corner(x, z, 1), corner(x, z + 1, 1), corner(x + 1, z + 1, 1), corner(x + 1, z, 1), cell);
            // The opposite order of corners turns this face downwards.
            FlatQuad(corner(x, z, -1), corner(x + 1, z, -1), corner(x + 1, z + 1, -1), corner(x, z + 1, -1),
                     cell * SheetUndersideShade);
        }
    }
    return *this;
}

IconMesh::Built IconMesh::ToMesh(std::string name) const {
    MeshData data = _data;
    std::vector<IconMat> mats;
    // Slots are numbered by IconMat, so the materials must be read off before the empty slots go.
    // With only Satin (1) and Metal (3) used, two submeshes remain and mats lists Satin, Metal in
    // the same order.
    for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
        if (!data.SubMeshes[slot].Indices.empty()) mats.push_back(static_cast<IconMat>(slot));
    }
    std::erase_if(data.SubMeshes, [](const SubMesh& subMesh) { return subMesh.Indices.empty(); });
    return {FinishMesh(std::move(name), std::move(data)), std::move(mats)};
}

}  // namespace OstrelKethra::Client
