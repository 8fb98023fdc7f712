#include "platform/render/pipeline/GroundOcclusion.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int BlockCells = 4;
// The far ground's coarsest mesh spans 5 cells between its vertices, so its surface over a point lies no lower than
// the lowest grid point within 5 cells; and a ray may pass up to 5 cells beside the path to a point between the rays.
constexpr int BorderCells = 12;
constexpr float RaySpacing = 14.0f;  // Metres between the rays' points on a box's top.
constexpr float SampleStep = 4.0f;   // Metres between the heights read along a ray, unless it is long.
constexpr int MostSamples = 64;      // Along one ray.
constexpr int MostPointsPerSide = 9;

int PointsAlong(float halfSide) {
    return Clamp(1 + CeilToInt(2.0f * halfSide / RaySpacing), 2, MostPointsPerSide);
}

}  // namespace

GroundOcclusion::GroundOcclusion(const GroundHeights& ground) : _ground(ground) {
    const int resolution = ground.Resolution;
    if (resolution < 2 || std::ssize(ground.Heights) < resolution * resolution) return;
    _blocks = (resolution - 1 + BlockCells - 1) / BlockCells;
    auto height = [&](int x, int z) {
        const float value = ground.Heights[static_cast<std::size_t>(z) * resolution + x];
        return value < ground.Floor ? -Infinity : value;
    };
    // The lowest of each row over each block's columns and border, then of those over its rows and border.
    std::vector<float> rows(static_cast<std::size_t>(resolution) * _blocks, Infinity);
    for (int z = 0; z < resolution; ++z) {
        for (int block = 0; block < _blocks; ++block) {
            const int first = Max(block * BlockCells - BorderCells, 0);
            const int last = Min((block + 1) * BlockCells + BorderCells, resolution - 1);
            float& lowest = rows[static_cast<std::size_t>(z) * _blocks + block];
            for (int x = first; x <= last; ++x) lowest = Min(lowest, height(x, z));
        }
    }
    _lowest.assign(static_cast<std::size_t>(_blocks) * _blocks, Infinity);
    for (int blockZ = 0; blockZ < _blocks; ++blockZ) {
        const int first = Max(blockZ * BlockCells - BorderCells, 0);
        const int last = Min((blockZ + 1) * BlockCells + BorderCells, resolution - 1);
        for (int blockX = 0; blockX < _blocks; ++blockX) {
            float& lowest = _lowest[static_cast<std::size_t>(blockZ) * _blocks + blockX];
            for (int z = first; z <= last; ++z)
                lowest = Min(lowest, rows[static_cast<std::size_t>(z) * _blocks + blockX]);
        }
    }
}

bool GroundOcclusion::Hides(Vector3 eye, const Bounds& box) const {
    if (!Enabled || _blocks == 0) return false;
    const Vector3 half = box.Extents;
    if (half.Length() < SmallestRadius || Max(half.X, half.Z) > LargestHalfSide) return false;
    const Vector3 offset = eye - box.Center;
    if (std::abs(offset.X) < half.X + NearestReach && std::abs(offset.Z) < half.Z + NearestReach) return false;
    if (eye.Y < HeightAt(eye.X, eye.Z)) return false;  // Below the ground the height field says nothing.

    const float top = box.Center.Y + half.Y + Margin;
    if (!HidesPoint(eye, {box.Center.X, top, box.Center.Z})) return false;
    const int acrossX = PointsAlong(half.X), acrossZ = PointsAlong(half.Z);
    for (int i = 0; i < acrossX; ++i) {
        const float x = box.Center.X - half.X + 2.0f * half.X * static_cast<float>(i) / static_cast<float>(acrossX - 1);
        for (int j = 0; j < acrossZ; ++j) {
            const float z =
                box.Center.Z - half.Z + 2.0f * half.Z * static_cast<float>(j) / static_cast<float>(acrossZ - 1);
            if (!HidesPoint(eye, {x, top, z})) return false;
        }
    }
    return true;
}

// Whether the ground rises above the line from the eye to the point somewhere on the way.
bool GroundOcclusion::HidesPoint(Vector3 eye, Vector3 target) const {
    const Vector3 path = target - eye;
    const float reach = Vector2(path.X, path.Z).Length();
    if (reach <= NearestReach) return false;
    const float step = Max(SampleStep, reach / MostSamples);
    for (float along = NearestReach; along < reach; along += step) {
        const Vector3 point = eye + path * (along / reach);
        if (LowestAt(point.X, point.Z) > point.Y) return true;
    }
    return false;
}

float GroundOcclusion::LowestAt(float x, float z) const {
    const float blockSize = _ground.Spacing * BlockCells;
    const int blockX = FloorToInt((x - _ground.Origin) / blockSize);
    const int blockZ = FloorToInt((z - _ground.Origin) / blockSize);
    if (blockX < 0 || blockZ < 0 || blockX >= _blocks || blockZ >= _blocks) return -Infinity;
    return _lowest[static_cast<std::size_t>(blockZ) * _blocks + blockX];
}

// Between the grid's points; off the grid there is no ground.
float GroundOcclusion::HeightAt(float x, float z) const {
    const float gridX = (x - _ground.Origin) / _ground.Spacing, gridZ = (z - _ground.Origin) / _ground.Spacing;
    const int last = _ground.Resolution - 1;
    if (!(gridX >= 0.0f && gridZ >= 0.0f && gridX <= last && gridZ <= last)) return -Infinity;
    const int x0 = Min(FloorToInt(gridX), last - 1), z0 = Min(FloorToInt(gridZ), last - 1);
    const float fx = gridX - x0, fz = gridZ - z0;
    auto at = [&](int ix, int iz) { return _ground.Heights[static_cast<std::size_t>(iz) * _ground.Resolution + ix]; };
    const float near = at(x0, z0) + (at(x0 + 1, z0) - at(x0, z0)) * fx;
    const float far = at(x0, z0 + 1) + (at(x0 + 1, z0 + 1) - at(x0, z0 + 1)) * fx;
    return near + (far - near) * fz;
}

}  // namespace OstrelKethra::Platform
