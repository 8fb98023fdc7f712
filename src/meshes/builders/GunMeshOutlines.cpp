// GunMesh's operations on flat outlines: area, inset and triangulation by ear clipping.
#include <algorithm>
#include <numeric>

#include "base/Math.h"
#include "meshes/builders/GunMesh.h"

namespace OstrelKethra::Client {
namespace {

// Each clip takes away one corner, so an outline of up to 5003 corners can be cut down to its last
// three.
constexpr int MaxEars = 5000;
constexpr float MinConvexTurn = 1e-12f;
constexpr float MinMitreCosine = 0.35f;  // Keeps the inset of a sharp corner from shooting away.

struct Corner {
    int Previous;
    int Current;
    int Next;
};

Corner CornerAt(const std::vector<int>& loop, size_t position) {
    return {loop[(position + loop.size() - 1) % loop.size()], loop[position], loop[(position + 1) % loop.size()]};
}

// An ear must turn left by more than the minimum, so a straight corner is none. Corners are told
// apart by index: another corner at the same spot as a, b or c counts as inside and blocks the
// ear.
bool IsEar(const GunMesh::Outline& points, const std::vector<int>& loop, Corner corner) {
    const Vector2 a = points[corner.Previous], b = points[corner.Current], c = points[corner.Next];
    return Vector2::Cross(b - a, c - a) > MinConvexTurn && std::ranges::none_of(loop, [&](int other) {
               return other != corner.Previous && other != corner.Current && other != corner.Next &&
                      GunMesh::InTri(points[other], a, b, c);
           });
}

bool ClipFirstEar(const GunMesh::Outline& points, std::vector<int>& loop, std::vector<int>& triangles) {
    for (size_t position = 0; position < loop.size(); ++position) {
        const Corner corner = CornerAt(loop, position);
        if (!IsEar(points, loop, corner)) continue;
        triangles.insert(triangles.end(), {corner.Previous, corner.Current, corner.Next});
        loop.erase(loop.begin() + position);
        return true;
    }
    return false;
}

}  // namespace

float GunMesh::SignedArea(const Outline& points) {
    float doubleArea = 0;
    // The unit square from (0, 0) sums 0 + 1 + 1 + 0 = 2, which is halved to 1.
    for (size_t i = 0; i < points.size(); ++i) doubleArea += Vector2::Cross(points[i], points[(i + 1) % points.size()]);
    return doubleArea / 2;
}

bool GunMesh::InTri(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    const float sideAB = Vector2::Cross(point - b, a - b), sideBC = Vector2::Cross(point - c, b - c),
                sideCA = Vector2::Cross(point - a, c - a);
    // Only mixed signs put the point outside, so the triangle may wind either way, and a zero
    // means the point is on an edge's line.
    return !(Min(sideAB, sideBC, sideCA) < 0 && Max(sideAB, sideBC, sideCA) > 0);
}

std::vector<int> GunMesh::Triangulate(const Outline& points) {
    std::vector<int> loop(points.size());
    std::iota(loop.begin(), loop.end(), 0);
    // The indices are reversed, not the points, so the result still refers to the caller's order.
    if (!(SignedArea(points) > 0)) std::ranges::reverse(loop);

    std::vector<int> triangles;
    for (int ears = 0; loop.size() > 3 && ears < MaxEars; ++ears)
        if (!ClipFirstEar(points, loop, triangles)) break;
    // When clipping stalls with more than three corners left, the rest stays uncovered. Fewer than
    // three points give no triangles.
    if (loop.size() == 3) triangles.insert(triangles.end(), loop.begin(), loop.end());
    return triangles;
}

GunMesh::Outline GunMesh::Offset(const Outline& points, float distance) {
    const size_t count = points.size();
    Outline inset(count);
    for (size_t i = 0; i < count; ++i) {
        const Vector2 incoming = (points[i] - points[(i + count - 1) % count]).Normalized();
        const Vector2 outgoing = (points[(i + 1) % count] - points[i]).Normalized();
        const Vector2 through = incoming + outgoing;
        const bool isHairpin = through.LengthSq() < 1e-8f;
        const Vector2 inward = (isHairpin ? incoming : through).Perpendicular().Normalized();
        // Dividing by the cosine of half the turn moves both edges by the full distance. At a
        // square corner the cosine is 0.707, so a distance of 1 moves the point 1.414 along the
        // diagonal. The floor of 0.35 limits the move to about 2.86 times the distance.
        inset[i] = points[i] + inward * (distance / Max(Vector2::Cross(incoming, inward), MinMitreCosine));
    }
    return inset;
}

}  // namespace OstrelKethra::Client
