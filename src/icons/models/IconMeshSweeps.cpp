// The shapes made by moving a line: lathes and tubes.
#include "icons/models/IconMesh.h"

#include <cmath>

namespace OstrelKethra::Client {
namespace {

// Serves both as the radius below which a profile point counts as on the axis and as the length
// below which a chord has no usable direction.
constexpr float OnAxis = 1e-5f;
constexpr float FlattestSquash = 0.2f;  // Normals are corrected no further than this.
constexpr float LatheUvPerRadian = 0.12f;

// Angle 0 points along z. Lathe also passes normals through here, with the outward part in X and
// the upward part in Y.
Vector3 LathePoint(Vector2 point, float angle, float squashZ) {
    return {std::sin(angle) * point.X, point.Y, squashZ * std::cos(angle) * point.X};
}

// From the point before to the point after, as far as there are any.
template <typename Point>
Point Chord(const std::vector<Point>& points, int index) {
    // At either end the index is clamped, so the chord covers just the one segment there. A single
    // point gives zero.
    return points[Min(index + 1, static_cast<int>(points.size()) - 1)] - points[Max(index - 1, 0)];
}

}  // namespace

IconMesh& IconMesh::Lathe(const Profile& profile, int sides, const ColorByIndex& color, float squashZ) {
    const int first = _data.VertexCount();
    const int count = static_cast<int>(profile.size());
    float travelled = 0;
    for (int point = 0; point < count; ++point) {
        if (point > 0) travelled += (profile[point] - profile[point - 1]).Length();
        const Vector2 chord = Chord(profile, point);
        // The chord turned a quarter to the right: a profile that climbs, chord (0, 1), gets the
        // normal (1, 0), facing outwards. One that descends faces inwards. A point given twice
        // makes a crease, since each copy's chord covers only its own side.
        const Vector2 normal =
            chord.LengthSq() < Square(OnAxis) ? Vector2(1, 0) : Vector2(chord.Y, -chord.X).Normalized();
        // One vertex more than there are sides: the last lies on the first but carries the texture
        // coordinate of the full turn.
        for (int side = 0; side <= sides; ++side) {
            const float angle = side * TwoPi / sides;
            // Squashing a surface stretches its normals the other way: a squashZ of 0.5 doubles
            // their z. Below 0.2 the factor stays at 5, so a squashZ of 0 does not divide by zero.
            Vert(LathePoint(profile[point], angle, squashZ),
                 LathePoint(normal, angle, 1 / Max(squashZ, FlattestSquash)), color(point),
                 {angle * LatheUvPerRadian, travelled});
        }
    }
    JoinRows(first, count, sides);
    return *this;
}

IconMesh& IconMesh::FacetedLathe(const Profile& profile, int sides, const ColorByIndex& color, float squashZ) {
    const auto corner = [&](int point, int side) { return LathePoint(profile[point], side * TwoPi / sides, squashZ); };
    for (int point = 0; point + 1 < std::ssize(profile); ++point) {
        for (int side = 0; side < sides; ++side) {
            // Each cell is two triangles, one with its edge on this ring and one on the next. A
            // ring on the axis shrinks that edge to a point, so its triangle is left out. The last
            // profile point's colour goes unused.
            if (profile[point].X > OnAxis)
                FlatTri(corner(point, side), corner(point, side + 1), corner(point + 1, side), color(point));
            if (profile[point + 1].X > OnAxis)
                FlatTri(corner(point, side + 1), corner(point + 1, side + 1), corner(point + 1, side), color(point));
        }
    }
    return *this;
}

IconMesh& IconMesh::Cylinder(float radius, float height, int sides, Color side, Color cap) {
    // The profile runs upwards so that the wall faces out. The discs are added separately, so wall
    // and caps do not share normals at the rim.
    Lathe({{radius, 0}, {radius, height}}, sides, side);
    Disc({}, Vector3::Down, radius, sides, cap);
    return Disc({0, height, 0}, Vector3::Up, radius, sides, cap);
}

IconMesh& IconMesh::Tube(const Path& path, const Varying<float, int>& radius, int sides, const ColorByIndex& color,
                         Ends ends, float squash) {
    const int count = static_cast<int>(path.size());
    // A single point has no direction to sweep along.
    if (count < 2) return *this;
    const int first = _data.VertexCount();
    const auto tangentAt = [&](int point) { return Chord(path, point).Normalized(); };

    // The cross-section's axes are carried along the path, so that it does not twist.
    Vector3 wide = Vector3::Cross(tangentAt(0), std::abs(tangentAt(0).Y) < 0.9f ? Vector3::Up : Vector3::Right);
    float travelled = 0;
    for (int point = 0; point < count; ++point) {
        if (point > 0) travelled += (path[point] - path[point - 1]).Length();
        // Starts from the axis of the point before and drops only the part along the new tangent,
        // so the points must be taken in order.
        wide = Vector3::ProjectOnPlane(wide, tangentAt(point)).Normalized();
        const Vector3 narrow = Vector3::Cross(wide, tangentAt(point)).Normalized();
        for (int side = 0; side <= sides; ++side) {
            const float angle = side * TwoPi / sides;
            const Vector3 across = wide * std::cos(angle);
            const Vector3 up = narrow * std::sin(angle);
            // The squash flattens the `narrow` axis, and the normal is stretched along it in
            // return. Texture coordinates are lengths along the path and round the section.
            Vert(path[point] + (across + up * squash) * radius(point), across + up / Max(squash, FlattestSquash),
                 color(point), {travelled, radius(point) * angle});
        }
    }
    // Here the angle runs clockwise about the direction of travel, since wide x narrow points
    // backwards. In Lathe it runs the other way, hence the reversed winding.
    JoinRows(first, count, sides, true);

    if (ends == Ends::Open) return *this;
    const int last = count - 1;
    // The first cap looks back along the path, the last one forwards.
    Disc(path[0], -tangentAt(0), radius(0), sides, color(0));
    return Disc(path[last], tangentAt(last), radius(last), sides, color(last));
}

}  // namespace OstrelKethra::Client
