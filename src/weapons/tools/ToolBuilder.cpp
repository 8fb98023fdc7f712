/*
 * Generates tool surfaces into one MeshData shared by all calls on a builder. Tube sweeps a
 * section through rings, Grid samples a function over a sheet, and Disc adds a flat fan. Each adds
 * its vertices with normals first and then its faces, because Quad and Tri read positions and
 * normals back to decide which way a face points. ToMesh leaves the data in place, so more shapes
 * can follow.
 */
#include "weapons/tools/ToolBuilder.h"

#include <cmath>

#include "base/Math.h"
#include "meshes/builders/FinishMesh.h"

namespace OstrelKethra::Client::ToolModels {
namespace {

// Both limits are for squared lengths: 1e-14 stands for a cross product 1e-7 long, and 1e-10 for
// an edge of 1e-5.
constexpr float MinNormalLengthSq = 1e-14f;
constexpr float MinEdgeLengthSq = 1e-10f;
// Two faces in the same plane would flicker against each other, so a disc is raised by this much.
constexpr float DiscLift = 0.0004f;
constexpr int DiscSides = 10;

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off and
// put back: -0.25 to the power 0.5 gives -0.5.
float SignPow(float value, float exponent) {
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

// Not Normalized: these cross products of short edges are far below its threshold.
Vector3 UnitTowards(Vector3 normal, Vector3 outward) {
    // Divides by the length, so the normal can't be zero. Both callers test for that first.
    return normal * (SignOrOne(Vector3::Dot(normal, outward)) / normal.Length());
}

// The points of each ring, which stands square to the path through its neighbours.
std::vector<std::vector<Vector3>> RingPoints(const std::vector<Ring>& rings, int sides, float squareness) {
    std::vector<Vector2> section;
    for (int side = 0; side < sides; ++side) {
        const float angle = TwoPi * side / sides;
        // A superellipse. With squareness 4 the exponent is 0.5, and at 45 degrees the factor
        // rises from 0.707 to 0.841, which pushes the corner outwards.
        section.emplace_back(SignPow(std::cos(angle), 2 / squareness), SignPow(std::sin(angle), 2 / squareness));
    }
    const int last = static_cast<int>(rings.size()) - 1;
    std::vector<std::vector<Vector3>> points(rings.size());
    for (int i = 0; i <= last; ++i) {
        const Ring& ring = rings[i];
        // At the ends the clamp puts the ring itself in place of the absent neighbour, so the
        // tangent comes from one segment.
        const Vector3 tangent = (rings[Min(i + 1, last)].Center - rings[Max(i - 1, 0)].Center).Normalized();
        const Vector3 sideways = Vector3::Right - tangent * tangent.X;
        // What is left of Right after removing its share along the path. It vanishes when the path
        // itself runs along X, and Up takes over. For a path along Z, RadiusX lies along X and
        // RadiusY along Y.
        const Vector3 across = sideways.LengthSq() < 1e-6f ? Vector3::Up : sideways.Normalized();
        const Vector3 up = Vector3::Cross(tangent, across);
        for (const Vector2 point : section)
            points[i].push_back(ring.Center + across * (ring.RadiusX * point.X) + up * (ring.RadiusY * point.Y));
    }
    return points;
}

Vector3 TubeNormal(const std::vector<Ring>& rings, const std::vector<std::vector<Vector3>>& points, int ring,
                   int side) {
    const int last = static_cast<int>(rings.size()) - 1, sides = static_cast<int>(points[ring].size());
    // Adding `sides` before the modulo keeps the index from going negative: with 10 sides, side 0
    // has neighbours 1 and 9.
    const Vector3 around = points[ring][(side + 1) % sides] - points[ring][(side + sides - 1) % sides];
    const Vector3 along = points[Min(ring + 1, last)][side] - points[Max(ring - 1, 0)][side];
    const Vector3 normal = Vector3::Cross(around, along);
    if (around.LengthSq() >= MinEdgeLengthSq && normal.LengthSq() >= MinNormalLengthSq)
        return UnitTowards(normal, points[ring][side] - rings[ring].Center);
    // The ring has shrunk to a point, at one end of the tube.
    return (ring == 0 ? rings[0].Center - rings[1].Center : rings[last].Center - rings[last - 1].Center).Normalized();
}

Color WornColor(const Finish& surface, std::optional<Color> wear, float angle) {
    if (!wear || surface.SubMesh != SlotPaint) return surface.Col;
    // The sine's size is 1 at the corners, at 45 degrees, where 75% of the wear colour is mixed
    // in. It is down to 0.75, and the mix to 0, at about 24 degrees.
    return Color::Lerp(surface.Col, *wear, (std::abs(std::sin(2 * angle)) - 0.75f) * 3);
}

}  // namespace

void Builder::Tube(const std::vector<Ring>& rings, int sides, float squareness, std::optional<Color> wear) {
    const auto points = RingPoints(rings, sides, squareness);
    const int count = static_cast<int>(rings.size()), first = _data.VertexCount();
    for (int ring = 0; ring < count; ++ring) {
        // One vertex more than there are sides. The last repeats the first one's position and
        // normal but has 0.1 as its U, so the texture doesn't run backwards across the closing
        // face.
        for (int side = 0; side <= sides; ++side) {
            const float share = static_cast<float>(side) / sides;
            AddVertex(points[ring][side % sides], TubeNormal(rings, points, ring, side % sides),
                      WornColor(rings[ring].Surface, wear, TwoPi * share), {0.1f * share, 0.01f * ring});
        }
    }
    for (int ring = 0; ring + 1 < count; ++ring) {
        // Where two rings differ, the band between them takes the lower slot.
        const Slot slot = Min(rings[ring].Surface.SubMesh, rings[ring + 1].Surface.SubMesh);
        for (int side = 0; side < sides; ++side) {
            // A ring holds sides + 1 vertices. With 10 sides, ring 1 starts at 11 and the one
            // beyond it at 22.
            const int near = first + ring * (sides + 1) + side, far = near + sides + 1;
            Quad(near, far, far + 1, near + 1, slot);
        }
    }
}

// Needs at least two columns and two rows, as the shares divide by one less. `outward` should have
// unit length, since it stands in as the normal where the sheet gives none.
void Builder::Grid(int columns, int rows, Vector3 outward, const std::function<GridPoint(float, float)>& pointAt) {
    std::vector<GridPoint> points;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row)
            points.push_back(pointAt(static_cast<float>(column) / (columns - 1), static_cast<float>(row) / (rows - 1)));
    }
    const auto at = [&](int column, int row) -> const GridPoint& {
        // Points are stored column by column. Clamping lets border points take their slope from
        // the one neighbour they have.
        return points[Clamp(column, 0, columns - 1) * rows + Clamp(row, 0, rows - 1)];
    };
    const int first = _data.VertexCount();
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const auto& [position, surface] = at(column, row);
            const Vector3 normal = Vector3::Cross(at(column + 1, row).Position - at(column - 1, row).Position,
                                                  at(column, row + 1).Position - at(column, row - 1).Position);
            AddVertex(position, normal.LengthSq() > MinNormalLengthSq ? UnitTowards(normal, outward) : outward,
                      surface.Col, {position.Y, position.Z});
        }
    }
    for (int column = 0; column + 1 < columns; ++column) {
        for (int row = 0; row + 1 < rows; ++row) {
            const int corner = first + column * rows + row;
            // A face also turns to steel when the next column is steel, so the seam lies one
            // column early.
            const bool meetsSteel = at(column + 1, row).Surface.SubMesh == SlotSteel;
            Quad(corner, corner + rows, corner + rows + 1, corner + 1,
                 meetsSteel ? SlotSteel : at(column, row).Surface.SubMesh);
        }
    }
}

void Builder::Disc(Vector3 center, Vector3 normal, float radius, Finish surface) {
    // The cross product is zero for a normal along Forward, and Up serves then.
    const Vector3 across = Vector3::Cross(normal, Vector3::Forward).NormalizedOr(Vector3::Up),
                  up = Vector3::Cross(normal, across);
    const Vector3 lifted = center + normal * DiscLift;
    const int hub = AddVertex(lifted, normal, surface.Col, {});
    for (int side = 0; side < DiscSides; ++side) {
        const float angle = TwoPi * side / DiscSides;
        AddVertex(lifted + (across * std::cos(angle) + up * std::sin(angle)) * radius, normal, surface.Col, {});
    }
    for (int side = 0; side < DiscSides; ++side)
        Tri(hub, hub + 1 + side, hub + 1 + (side + 1) % DiscSides, surface.SubMesh, normal);
}

MeshPtr Builder::ToMesh(std::string name) const {
    return FinishMesh(std::move(name), _data);
}

int Builder::AddVertex(Vector3 position, Vector3 normal, Color color, Vector2 uv) {
    _data.Positions.push_back(position);
    _data.Normals.push_back(normal);
    _data.Colors.push_back(color);
    _data.Uv0.push_back(uv);
    return _data.VertexCount() - 1;
}

void Builder::Tri(int a, int b, int c, Slot slot, Vector3 outward) {
    const std::vector<Vector3>& positions = _data.Positions;
    const Vector3 facing = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    // The order of a, b and c doesn't matter to callers: a triangle that faces against `outward`
    // is flagged to be turned round.
    AppendTriangle(_data.SubMeshes[slot].Indices, a, b, c, Vector3::Dot(facing, outward) < 0);
}

void Builder::Quad(int a, int b, int c, int d, Slot slot) {
    // The corners have to go round the quad in order, as it is split along a to c. The summed
    // normals serve both halves, so they face the same side.
    const Vector3 outward = _data.Normals[a] + _data.Normals[b] + _data.Normals[c] + _data.Normals[d];
    Tri(a, b, c, slot, outward);
    Tri(a, c, d, slot, outward);
}

}  // namespace OstrelKethra::Client::ToolModels
