// What the effect meshes share: they are lists of separate quads in world space.
#pragma once

#include <array>

#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

using QuadCorners = std::array<Vector3, 4>;

// The corners of the unit texture square, in the order of a quad's.
inline constexpr std::array<Vector2, 4> QuadUvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

// `across` and `up` reach from the centre to the edges.
constexpr QuadCorners SquareAround(Vector3 centre, Vector3 across, Vector3 up) {
    return {centre - across - up, centre - across + up, centre + across + up, centre + across - up};
}

// A unit vector in the plane of this unit normal: level on a wall.
inline Vector3 SurfaceTangent(Vector3 normal) {
    return Vector3::Cross(normal, std::abs(normal.Y) < 0.9f ? Vector3::Up : Vector3::Forward).Normalized();
}

// A dynamic mesh of that many collapsed quads, with positions and indices only.
MeshPtr CreateQuadMesh(std::string name, int quads);

}  // namespace OstrelKethra::Client
