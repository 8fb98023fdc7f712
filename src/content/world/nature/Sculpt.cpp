/*
 * Turns functions over a unit square into grids of triangles, all appended to one mesh. Limb is a
 * Patch rolled into a tube, so Patch alone writes vertices and indices. Patches never share
 * vertices, and each slot collects its own triangles.
 */
#include "content/world/nature/Sculpt.h"

#include "meshes/builders/FinishMesh.h"
#include "platform/math/Noise.h"

namespace OstrelKethra::Client::WorldArt {

void Sculpt::Patch(int slot, int columns, int rows, const std::function<SculptPoint(float, float)>& point) {
    // Taken before any vertex is added, as the indices below count from it. Columns and rows must
    // be at least 1, or the divisions give no number.
    const int first = _data.VertexCount(), stride = columns + 1;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const SculptPoint vertex = point(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
            _data.Positions.push_back(vertex.Position);
            _data.Normals.push_back(vertex.Normal.NormalizedOr(Vector3::Up));
            _data.Uv0.push_back(vertex.Uv);
            _data.Colors32.push_back(vertex.Tint);
        }
    }
    std::vector<int>& indices = IndicesOfSlot(_data, slot);
    for (int row = 0; row < rows; ++row) {
        for (int corner = first + row * stride; corner < first + row * stride + columns; ++corner) {
            // With two columns the stride is 3, and the first square becomes 0, 1, 4 and 0, 4, 3.
            AppendTriangle(indices, corner, corner + 1, corner + stride + 1);
            AppendTriangle(indices, corner, corner + stride + 1, corner + stride);
        }
    }
}

void Sculpt::Limb(int slot, Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides) {
    const Vector3 axis = (to - from).Normalized();
    const Vector3 side = axis.AnyPerpendicular(), across = Vector3::Cross(axis, side);
    const float length = Vector3::Distance(from, to);
    // The first and last columns coincide but keep separate texture positions, which makes the
    // seam.
    Patch(slot, sides, 1, [&](float around, float along) -> SculptPoint {
        const Vector3 normal = side * CosDeg(360 * around) + across * SinDeg(360 * around);
        return {Vector3::Lerp(from, to, along) + normal * Lerp(fromRadius, toRadius, along),
                normal,
                {around * TwoPi * fromRadius, along * length}};
    });
}

float Lumps(Vector3 point, int seed) {
    // Seeds 97 apart give the same noise.
    const Vector3 at = point + Vector3::Uniform(40 + 3.7f * (seed % 97));
    return (PerlinNoise(at.X, at.Y) + PerlinNoise(at.Y + 19.3f, at.Z) + PerlinNoise(at.Z + 7.1f, at.X) - 1.5f) / 0.75f;
}

}  // namespace OstrelKethra::Client::WorldArt
