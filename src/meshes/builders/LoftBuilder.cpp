/*
 * Turns lists of elliptic rings into tubes with shared vertices. Horn and Sphere only make rings
 * and pass them to Tube, which lays down the vertices first and then picks one winding for the
 * whole tube by sampling them. Shapes pile up in one MeshData. ToMesh works on a copy, where it
 * adds the normals and blends them along the seams.
 */
#include "meshes/builders/LoftBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/Math.h"
#include "meshes/builders/FinishMesh.h"

namespace OstrelKethra::Client {
namespace {

using Ring = LoftBuilder::Ring;

constexpr float UprightTangent = 0.92f;  // Steeper stretches take their roll from z instead of y.
constexpr int FacingSamples = 3;
constexpr float ThinEnd = 0.02f;
constexpr int DomeRings = 4;
constexpr float DomeTipSize = 0.002f;
// Keeps tips from collapsing to a point. Horn uses it as a half size, Sphere as a fraction of the
// radius.
constexpr float PointSize = 0.001f;

// The direction between both neighbours, or towards the only one at an end. Coinciding centres, or
// a single ring, give +z.
Vector3 TangentAt(const std::vector<Ring>& rings, int index) {
    const int last = static_cast<int>(rings.size()) - 1;
    const Vector3 tangent = (rings[Min(index + 1, last)].C - rings[Max(index - 1, 0)].C).Normalized();
    return tangent.LengthSq() < 1e-6f ? Vector3{0, 0, 1} : tangent;
}

// Kept on the side of `previous`, so that the frame never flips along the tube.
Vector3 SideAxis(Vector3 tangent, Vector3 previous) {
    Vector3 reference{0, 1, 0};
    // The sign keeps the side on +x when a tube that runs along +z bends straight up or down.
    if (std::abs(tangent.Y) > UprightTangent) reference = {0, 0, tangent.Y > 0 ? -1.0f : 1.0f};
    const Vector3 side = Vector3::Cross(reference, tangent).Normalized();
    // The first ring passes a zero vector, whose dot product of 0 leaves the side as it is.
    return Vector3::Dot(previous, side) < 0 ? -side : side;
}

void RoundLastEnd(std::vector<Ring>& rings) {
    // One ring is removed and two more are needed for the direction, hence at least three.
    if (rings.size() <= 2 || Min(rings.back().W, rings.back().H) >= ThinEnd) return;
    const Vector3 tip = rings.back().C;
    rings.pop_back();
    // A copy, because emplace_back below may move the rings.
    const Ring base = rings.back();
    const Vector3 direction = (base.C - rings[rings.size() - 2].C).Normalized();
    // The dome reaches the old tip, but is at least 0.75 of the smaller half size long, so that it
    // does not come out flat.
    const float length = Max((tip - base.C).Length(), 0.75f * Min(base.W, base.H));
    for (int step = 1; step <= DomeRings; ++step) {
        // Steps of 22.5 degrees: the size falls to 0.92, 0.71 and 0.38 of the base, and the last
        // ring gets the tip size.
        const float angle = step * Pi / (2 * DomeRings);
        rings.emplace_back(base.C + direction * (length * std::sin(angle)), Max(DomeTipSize, base.W * std::cos(angle)),
                           Max(DomeTipSize, base.H * std::cos(angle)), base.Belly);
    }
}

LoftBuilder::Paint FlatPaint(Color color) {
    return [color](int, float, float, Vector3) { return color; };
}

}  // namespace

LoftBuilder::LoftBuilder() {
    _data.SubMeshes.resize(2);
}

Color32 LoftBuilder::Lin(Color color) {
    const auto toByte = [](float linear) { return static_cast<std::uint8_t>(ToInt(linear * 255 + 0.5f)); };
    const Color linear = color.Linear();
    return {toByte(linear.R), toByte(linear.G), toByte(linear.B), 255};
}

// RoundLastEnd knows only the back of the list, so the start is rounded while the list is
// reversed.
std::vector<Ring> LoftBuilder::Rounded(std::vector<Ring> rings) {
    std::ranges::reverse(rings);
    RoundLastEnd(rings);
    std::ranges::reverse(rings);
    RoundLastEnd(rings);
    return rings;
}

void LoftBuilder::AddRings(const std::vector<Ring>& rings, int segments, const Paint& paint, float vScale,
                           float uScale) {
    const int ringCount = static_cast<int>(rings.size());
    Vector3 side{};
    float arcLength = 0;
    for (int index = 0; index < ringCount; ++index) {
        const Ring& ring = rings[index];
        const Vector3 tangent = TangentAt(rings, index);
        side = SideAxis(tangent, side);
        const Vector3 up = Vector3::Cross(tangent, side).Normalized();
        // The texture follows the distance travelled, so unevenly spaced rings do not stretch it.
        if (index > 0) arcLength += (ring.C - rings[index - 1].C).Length();
        const float along = ringCount > 1 ? static_cast<float>(index) / (ringCount - 1) : 0;

        const int first = _data.VertexCount();
        // One column more than there are facets: the last lies on the first but carries the other
        // end of the texture. Four segments give -90, 0, 90, 180 and 270 degrees.
        for (int column = 0; column <= segments; ++column) {
            const float around = static_cast<float>(column) / segments;
            const float angle = 2 * (around * Pi) - Pi / 2;
            const float sine = std::sin(angle);
            const float belly = sine < 0 ? ring.Belly : 1;
            const Vector3 position = ring.C + side * (ring.W * std::cos(angle)) + up * (ring.H * sine * belly);
            _data.Positions.push_back(position);
            _data.Uv0.push_back({around * uScale, arcLength * vScale});
            _data.Colors32.push_back(Lin(paint(index, along, angle, position)));
        }
        _seams.emplace_back(first, first + segments);
    }
}

bool LoftBuilder::FacesInwards(const std::vector<Ring>& rings, int firstVertex, int segments) const {
    const int stride = segments + 1;
    for (int index = 0; index < Min(static_cast<int>(rings.size()) - 1, FacingSamples); ++index) {
        // A quarter of the way round is the side of the ring: with 8 segments, column 2 is at
        // angle 0, where the belly has no effect.
        const int sample = firstVertex + segments / 4 + index * stride;
        const Vector3 point = _data.Positions[sample];
        // Takes the corners in the order of Tube's first triangle; the two must change together.
        const Vector3 normal =
            Vector3::Cross(_data.Positions[sample + stride] - point, _data.Positions[sample + 1] - point);
        const Vector3 radial = point - rings[index].C;
        // A collapsed sample says nothing about the facing, so the next ring is tried.
        if (normal.LengthSq() > 1e-10f && radial.LengthSq() > 1e-8f) return Vector3::Dot(normal, radial) < 0;
    }
    return false;
}

void LoftBuilder::Tube(std::vector<Ring> rings, int segments, const Paint& paint, int submesh, float vScale,
                       float uScale, bool round) {
    if (round) rings = Rounded(std::move(rings));
    const int firstVertex = _data.VertexCount();
    AddRings(rings, segments, paint, vScale, uScale);

    const bool reversed = FacesInwards(rings, firstVertex, segments);
    std::vector<int>& indices = IndicesOfSlot(_data, submesh);
    for (int index = 0; index + 1 < static_cast<int>(rings.size()); ++index) {
        for (int column = 0; column < segments; ++column) {
            const int here = firstVertex + index * (segments + 1) + column;
            const int ahead = here + segments + 1;
            AppendTriangle(indices, here, ahead, here + 1, reversed);
            AppendTriangle(indices, here + 1, ahead, ahead + 1, reversed);
        }
    }
}

void LoftBuilder::Horn(const std::vector<Vector3>& points, float startRadius, float endRadius, int segments,
                       Color color, int submesh) {
    if (points.size() < 2) return;  // No direction to point in.
    const size_t last = points.size() - 1;
    std::vector<Ring> rings;
    for (size_t i = 0; i <= last; ++i) {
        // The radius changes evenly per point, not per distance.
        const float radius = startRadius + (endRadius - startRadius) * (static_cast<float>(i) / last);
        rings.emplace_back(points[i], radius, radius);
    }
    // The tip lies one end radius beyond the last point, so the horn is longer than its path.
    rings.emplace_back(points[last] + (points[last] - points[last - 1]).Normalized() * endRadius, PointSize, PointSize);
    Tube(std::move(rings), segments, FlatPaint(color), submesh, 4);
}

void LoftBuilder::Sphere(Vector3 center, Vector3 radii, int segments, Color color, int submesh) {
    // At least two bands, so that even a coarse sphere has a ring at its equator. Eight segments
    // give four bands and five rings.
    const int bands = Max(2, segments / 2);
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = static_cast<float>(i) / bands * Pi;
        const float girth = Max(std::sin(angle), PointSize);
        // The rings run along +z, which puts their side on x and their up on y; radii.X and
        // radii.Y therefore serve as half width and half height.
        rings.emplace_back(center + Vector3{0, 0, -radii.Z * std::cos(angle)}, radii.X * girth, radii.Y * girth);
    }
    Tube(std::move(rings), segments, FlatPaint(color), submesh);
}

MeshPtr LoftBuilder::ToMesh(std::string name) const {
    MeshData data = _data;
    data.RecalculateNormals();
    // The two vertices at a seam each see only the triangles on their own side. Without a common
    // normal, a line would show along the tube.
    for (const auto& [first, last] : _seams)
        data.Normals[first] = data.Normals[last] = (data.Normals[first] + data.Normals[last]).Normalized();
    return FinishMesh(std::move(name), std::move(data));
}

}  // namespace OstrelKethra::Client
