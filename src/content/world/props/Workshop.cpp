/*
 * Turns boxes, flat polygons and wheels into vertices and triangles. Blocks are bevelled boxes
 * with a bevel of 0, those are made of plates, and a plate is a fan of projected vertices.
 * Whatever is added goes to the material last chosen with In, which stays in force until the next
 * call.
 */
#include "content/world/props/Workshop.h"

#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

constexpr int WheelSides = 18;

constexpr Vector3 Mirrored(Vector3 point) {
    return point.WithX(-point.X);
}

// The remainder lets Bevelled ask for the next two axes without a check: for axis 2, the next ones
// are 3 % 3 = 0 and 4 % 3 = 1.
constexpr Vector3 Axis(int axis, float length) {
    Vector3 vector;
    vector[axis % 3] = length;
    return vector;
}

}  // namespace

int Workshop::Projected(Vector3 position, Vector3 normal, Vector3 facing) {
    return V(position, normal, MeshBuilder::Project(position, facing));
}

// Each plate adds vertices of its own, so neighbouring plates keep hard edges. Four corners give
// the triangles 0 1 2 and 0 2 3; fewer than three give none.
Workshop& Workshop::Plate(const std::vector<Vector3>& outline, Vector3 normal) {
    const int first = Data().VertexCount();
    for (const Vector3 corner : outline) Projected(corner, normal.Normalized(), normal);
    for (int corner = 2; corner < std::ssize(outline); ++corner) Tri(first, first + corner - 1, first + corner);
    return *this;
}

Workshop& Workshop::Block(Vector3 corner, Vector3 opposite) {
    return Bevelled(corner, opposite, 0);
}

// Mirroring swaps which corner has the greater x, which is harmless because Bevelled takes the
// absolute size.
Workshop& Workshop::BlockPair(Vector3 corner, Vector3 opposite) {
    return Block(corner, opposite).Block(Mirrored(corner), Mirrored(opposite));
}

Workshop& Workshop::Bevelled(Vector3 corner, Vector3 opposite, float bevel) {
    // The bevel must not exceed half the shortest side, or inner turns negative and the faces fold
    // over. With a side of 2 and a bevel of 0.1, inner is 0.9 and the face lies at 0.9 + 0.1 = 1.
    const Vector3 center = (corner + opposite) / 2, inner = (opposite - corner).Abs() / 2 - Vector3::Uniform(bevel);
    // The corner of the face `face` that lies towards `signs`.
    const auto at = [&](Vector3 signs, Vector3 face) { return center + Vector3::Scale(inner, signs) + face * bevel; };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : BothSides) {
            const Vector3 face = Axis(axis, side), u = Axis(axis + 1, 1), v = Axis(axis + 2, 1);
            Plate({at(face - u - v, face), at(face + u - v, face), at(face + u + v, face), at(face - u + v, face)},
                  face);
            if (bevel == 0) continue;
            // Pairing each face only with the next axis visits each edge once: 3 axes, 2 sides and
            // 2 directions make 12.
            for (const Vector3 next : {u, -u}) {
                const Vector3 edge = face + next;
                Plate({at(edge - v, face), at(edge + v, face), at(edge + v, next), at(edge - v, next)}, edge);
                // Corners are cut from the x faces alone, 2 sides by 2 by 2 making 8; the other
                // axes would repeat them.
                if (axis != 0) continue;
                for (const Vector3 third : {v, -v})
                    Plate({at(edge + third, face), at(edge + third, next), at(edge + third, third)}, edge + third);
            }
        }
    }
    return *this;
}

// Leaves the shop set to Iron, so callers must choose their material again afterwards.
Workshop& Workshop::Wheel(Vector3 center, float radius, float width) {
    const float half = width / 2, rim = 0.58f * radius, shoulder = 0.9f * radius;
    In(Stuff::Rubber)
        .Lathe(center, Vector3::Right,
               {{-0.8f * half, rim},
                {-half, 0.75f * radius},
                {-half, shoulder},
                {-0.7f * half, radius},
                {0.7f * half, radius},
                {half, shoulder},
                {half, 0.75f * radius},
                {0.8f * half, rim}},
               WheelSides);
    for (const float side : BothSides) {
        const Vector3 outwards = Vector3::Right * side;
        // The disc begins slightly wider than the tyre's inner edge and further in, so the two
        // overlap without a slit. It dips to 0.4 of the half width and ends at radius 0, which
        // closes the middle.
        In(Stuff::Rust)
            .Lathe(center, outwards,
                   {{0.7f * half, 1.04f * rim},
                    {0.9f * half, rim},
                    {0.4f * half, 0.82f * rim},
                    {0.7f * half, 0.4f * rim},
                    {0.7f * half, 0}},
                   WheelSides);
        In(Stuff::Iron).Tube(center, center + outwards * half, 0.24f * rim, 6);
    }
    return *this;
}

}  // namespace OstrelKethra::Client::WorldArt
