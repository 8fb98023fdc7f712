/*
 * Checks that the closed solids in a mesh face outwards, and measures meshes for tests. The check
 * snaps corners to a grid, joins triangles that share an edge into surfaces, and then judges each
 * surface by its edges and its signed volume. A surface with an open edge is passed over, as it
 * encloses nothing. The remaining functions read submeshes or drawn renderers directly, without
 * the snapping.
 */
#include "support/MeshChecks.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Platform;

constexpr float WeldStepsPerMetre = 30011.0f;  // Odd, so that round coordinates do not fall between two steps.
// In cubic metres, the volume of a cube 0.1 mm on a side: a flat two-sided sheet encloses about
// zero and must not fail through rounding.
constexpr double VolumeTolerance = 1e-12;

using Point = std::array<int, 3>;
using Triangle = std::array<Point, 3>;

struct EdgeUse {
    int Triangle = 0;  // Any one that has the edge.
    int Count = 0;
    int Balance = 0;  // Runs one way less runs the other way.
};

struct Surface {
    bool Closed = true;
    bool EvenlyWound = true;
    double Volume = 0;
};

Vector3 ToPosition(Point point) {
    return Vector3(point[0], point[1], point[2]) / WeldStepsPerMetre;
}

std::string Describe(Vector3 v) {
    return fmt::format("({}, {}, {})", v.X, v.Y, v.Z);
}

// Matches corners by position, since a mesh may repeat a vertex where normals differ, and by index
// its edges would then seem open.
std::vector<Triangle> WeldedTriangles(const MeshData& mesh) {
    const std::vector<int> indices = mesh.Triangles();
    const auto weld = [&](size_t corner) {
        const Vector3 steps = mesh.Positions[indices[corner]] * WeldStepsPerMetre;
        return Point{RoundToInt(steps.X), RoundToInt(steps.Y), RoundToInt(steps.Z)};
    };
    std::vector<Triangle> triangles;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Point a = weld(i), b = weld(i + 1), c = weld(i + 2);
        // A triangle that collapses in the snapping would add an edge from a point to itself, used
        // once, and make its surface seem open.
        if (a != b && b != c && c != a) triangles.push_back({a, b, c});
    }
    return triangles;
}

int RootOf(std::vector<int>& parents, int index) {
    while (parents[index] != index) index = parents[index] = parents[parents[index]];
    return index;
}

// Signed: positive where the triangle faces away from the apex. Summed over a closed surface, the
// parts outside it cancel, whichever apex is used.
double ConeVolume(Point apex, const Triangle& triangle) {
    const auto arm = [&](int corner) { return ToPosition(triangle[corner]) - ToPosition(apex); };
    return Vector3::Dot(arm(0), Vector3::Cross(arm(1), arm(2))) / 6;
}

// By the index of one of their triangles.
std::map<int, Surface> FindSurfaces(const std::vector<Triangle>& triangles) {
    std::vector<int> parents(triangles.size());
    std::iota(parents.begin(), parents.end(), 0);
    std::map<std::pair<Point, Point>, EdgeUse> edges;
    for (int i = 0; i < std::ssize(triangles); ++i) {
        for (int corner = 0; corner < 3; ++corner) {
            const Point from = triangles[i][corner], to = triangles[i][(corner + 1) % 3];
            // The sorted pair gives both directions of an edge one entry, which keeps the first
            // triangle that had it.
            EdgeUse& use = edges.try_emplace(std::minmax(from, to), EdgeUse{i}).first->second;
            ++use.Count;
            // Two neighbours wound alike cross their edge in opposite directions and leave 0; if
            // one is flipped, they leave 2 or -2.
            use.Balance += from < to ? 1 : -1;
            const int root = RootOf(parents, use.Triangle);
            parents[RootOf(parents, i)] = root;
        }
    }
    // Only now that all the joins are made are the roots final and fit to be keys.
    std::map<int, Surface> surfaces;
    for (const auto& [edge, use] : edges) {
        Surface& surface = surfaces[RootOf(parents, use.Triangle)];
        // Even rather than exactly two, so that solids touching along an edge, with four uses,
        // still count as closed.
        if (use.Count % 2 != 0) surface.Closed = false;
        if (use.Balance != 0) surface.EvenlyWound = false;
    }
    for (int i = 0; i < std::ssize(triangles); ++i) {
        const int root = RootOf(parents, i);
        surfaces[root].Volume += ConeVolume(triangles[root][0], triangles[i]);
    }
    return surfaces;
}

}  // namespace

::testing::AssertionResult SolidsFaceOutwards(const MeshData& mesh) {
    const std::vector<Triangle> triangles = WeldedTriangles(mesh);
    for (const auto& [triangle, surface] : FindSurfaces(triangles)) {
        if (!surface.Closed || (surface.EvenlyWound && surface.Volume > -VolumeTolerance)) continue;
        return ::testing::AssertionFailure() << "the solid at " << Describe(ToPosition(triangles[triangle][0]))
                                             << (surface.EvenlyWound ? " is inside out" : " has flipped faces");
    }
    return ::testing::AssertionSuccess();
}

int TrianglesInSlot(const MeshData& mesh, int slot) {
    return slot < mesh.SubMeshCount() ? static_cast<int>(mesh.SubMeshes[slot].Indices.size() / 3) : 0;
}

Bounds BoundsOfSlot(const MeshData& mesh, int slot) {
    std::vector<Vector3> points;
    for (const int index : mesh.SubMeshes.at(slot).Indices) points.push_back(mesh.Positions[index]);
    return Bounds::Around(points);
}

// Transforms every vertex, not the corners of each mesh's box, so a turned part adds no empty
// space.
Bounds DrawnBounds(const Node& root) {
    std::vector<Vector3> points;
    for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>(Inactive::Skip))
        for (const Vector3 position : renderer->GetMesh()->Data().Positions)
            points.push_back(renderer->GetNode()->TransformPoint(position));
    return Bounds::Around(points);
}

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
}

}  // namespace OstrelKethra::Testing
