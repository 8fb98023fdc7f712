/*
 * Builds upright prisms by fanning the caps out from corner 0 and wrapping a ring of quads round
 * the sides; the triangular slab is the same routine run over the three building corners.
 */
#include "meshes/structures/Prism.h"

namespace OstrelKethra::Client::Models {

std::array<Vector3, 3> TriCorners(float radius, float y) {
    // Half the square root of three: a radius of 1.7320508 puts the base corners at x ±1.5 and z
    // -0.866, a side of 3.
    constexpr float Sin60 = 0.8660254f;
    return {{{0, y, radius}, {-Sin60 * radius, y, -0.5f * radius}, {Sin60 * radius, y, -0.5f * radius}}};
}

void Prism(MeshBuilder& builder, std::span<const Vector3> polygon, float y0, float y1, Color32 top, Color32 side,
           Color32 bottom, bool closeBottom) {
    const auto corner = [&](size_t index, float y) {
        const Vector3 point = polygon[index % polygon.size()];
        return Vector3{point.X, y, point.Z};
    };
    // The two caps take opposite orders, so that one faces up and the other down.
    for (size_t i = 2; i < polygon.size(); ++i) {
        builder.Tri(corner(0, y1), corner(i, y1), corner(i - 1, y1), top);
        if (closeBottom) builder.Tri(corner(0, y0), corner(i - 1, y0), corner(i, y0), bottom);
    }
    for (size_t i = 0; i < polygon.size(); ++i)
        builder.Quad(corner(i, y0), corner(i, y1), corner(i + 1, y1), corner(i + 1, y0), side);
}

void TriSlab(MeshBuilder& builder, float radius, float y0, float y1, Color32 color) {
    Prism(builder, TriCorners(radius, 0), y0, y1, color, color, color, true);
}

}  // namespace OstrelKethra::Client::Models
