/*
 * Exact queries search the triangles, signed by the voxels first and by the nearest face where
 * those cannot tell. Fast interpolates a lattice filled from those same queries. Build drops
 * unusable triangles before anything is indexed.
 */
#include "hands/surface/GripSurface.h"

namespace OstrelKethra::Client {
namespace {

constexpr float DegenerateAreaSq = 1e-14f;

}  // namespace

GripSurfacePtr GripSurface::Build(std::vector<GripTriangle> triangles) {
    std::erase_if(triangles, [](const GripTriangle& triangle) {
        const float areaSq = triangle.AreaNormal().LengthSq();
        // NaN and infinity are not below the limit, so only the finite check drops them.
        return !std::isfinite(areaSq) || areaSq < DegenerateAreaSq;
    });
    return triangles.empty() ? nullptr : std::make_shared<const GripSurface>(std::move(triangles));
}

// The lattice keeps `this` and calls Distance later, so the surface must stay at its address.
GripSurface::GripSurface(std::vector<GripTriangle> soundTriangles)
    : _triangles(std::move(soundTriangles)),
      _occupancy(_triangles),
      _lattice(_triangles.Extent(), _occupancy.Origin(),
               [this](Vector3 point, float range) { return Distance(point, range); }) {}

GripSurfaceHit GripSurface::Nearest(Vector3 point, float range) const {
    if (_triangles.IsOutOfRange(point, range)) return {range, point};
    const Voxel voxel = Occupancy(point);
    const std::optional<TriangleGrid::Hit> hit = _triangles.Nearest(point, range);
    // With no face in range, a voxel that the surface crosses counts as outside.
    if (!hit) return {voxel == Voxel::Inside ? -range : range, point};

    // Where the voxels cannot tell, the nearest face decides.
    const bool behindFace = Vector3::Dot(point - hit->Point, hit->FaceNormal) < 0.0f;
    const bool inside = voxel == Voxel::Inside || (voxel != Voxel::Outside && behindFace);
    // A voxel marked Inside overrules a face that the point lies in front of: 0.004 becomes
    // -0.004, and the normal flips.
    return {inside ? -hit->Distance : hit->Distance, hit->Point,
            inside == behindFace ? hit->FaceNormal : -hit->FaceNormal};
}

bool GripSurface::Inside(Vector3 point, float range) const {
    if (_triangles.IsOutOfRange(point, range)) return false;
    const Voxel voxel = Occupancy(point);
    if (voxel == Voxel::Inside) return true;
    if (voxel == Voxel::Outside) return false;
    return Distance(point, range) < 0.0f;
}

float GripSurface::Fast(Vector3 point) const {
    return _lattice.Sample(point);
}

}  // namespace OstrelKethra::Client
