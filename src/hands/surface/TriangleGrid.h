// An item's triangles, sorted into centimetre cells so that the nearest one to a point is found quickly.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "hands/surface/GridIndex.h"
#include "platform/math/Bounds.h"

namespace OstrelKethra::Client {

struct GripTriangle {
    Vector3 A;
    Vector3 B;
    Vector3 C;

    // Out of the front, and as long as twice the area.
    Vector3 AreaNormal() const { return Vector3::Cross(B - A, C - A); }
    Vector3 ClosestPoint(Vector3 point) const;
};

class TriangleGrid {
public:
    static constexpr float Cell = 0.01f;

    struct Hit {
        Vector3 Point;
        Vector3 FaceNormal;
        float Distance = 0.0f;
    };

    // At least one triangle.
    explicit TriangleGrid(std::vector<GripTriangle> triangles);

    int Count() const { return static_cast<int>(_triangles.size()); }
    std::span<const GripTriangle> All() const { return _triangles; }
    const Bounds& Extent() const { return _extent; }

    bool IsOutOfRange(Vector3 point, float range) const;
    std::optional<Hit> Nearest(Vector3 point, float range) const;

private:
    GridIndex CellOf(Vector3 point) const;
    template <typename Visitor>
    void ForEachListing(Visitor&& visit) const;

    std::vector<GripTriangle> _triangles;
    std::vector<Vector3> _normals;
    Bounds _extent;
    Vector3 _origin;
    GridIndex _size;
    std::vector<int> _cellStart;  // Each cell's run in `_cellTriangles` ends where the next cell's starts.
    std::vector<int> _cellTriangles;
};

}  // namespace OstrelKethra::Client
