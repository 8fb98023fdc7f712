// The real shape of a held item as the fingers feel it: signed distances to its triangles, negative inside.
// Lengths are metres in the item's own space. A built surface may be asked from any number of threads at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hands/surface/DistanceLattice.h"
#include "hands/surface/OccupancyGrid.h"
#include "hands/surface/TriangleGrid.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class GripSurface;
using GripSurfacePtr = std::shared_ptr<const GripSurface>;

struct GripSurfaceHit {
    float Distance = 0.0f;
    Vector3 Closest;               // The point asked about, when nothing is in range.
    Vector3 Normal = Vector3::Up;  // Out of the item.
};

// What of a gun the surface takes in. While a reload has its magazine out, the hands must not meet it where it sat.
enum class GunParts : std::uint8_t { Whole, MagOut };

class GripSurface {
public:
    // Null while it is being built in the background, so ask again on later frames; null for good when the item has no
    // shape. Main thread only.
    static const GripSurfacePtr& For(ItemId item, GunParts parts = GunParts::Whole);
    // Main thread only.
    static std::vector<GripTriangle> TrianglesOf(ItemId item, GunParts parts = GunParts::Whole);
    // The node below `holder` that carries the item's mesh, or null.
    static Node* SpaceOf(Node* holder, ItemId item);

    // Null when every triangle is degenerate.
    static GripSurfacePtr Build(std::vector<GripTriangle> triangles);

    explicit GripSurface(std::vector<GripTriangle> soundTriangles);

    int Triangles() const { return _triangles.Count(); }
    const Platform::Bounds& Bounds() const { return _triangles.Extent(); }

    // Exact, and capped at ±range.
    GripSurfaceHit Nearest(Vector3 point, float range) const;
    float Distance(Vector3 point, float range) const { return Nearest(point, range).Distance; }
    // Whether Distance would be negative; only points in voxels that the surface crosses need the nearest face.
    bool Inside(Vector3 point, float range) const;
    // Interpolated, and capped at ±DistanceLattice::FieldRange.
    float Fast(Vector3 point) const;
    // Works out ahead what Fast reads within the capsules, in the item's space. Any thread.
    void FillFastWithin(std::span<const GripCapsule> capsules) const { _lattice.FillWithin(capsules); }
    Voxel Occupancy(Vector3 point) const { return _occupancy.At(point); }

private:
    TriangleGrid _triangles;
    OccupancyGrid _occupancy;
    DistanceLattice _lattice;
};

}  // namespace OstrelKethra::Client
