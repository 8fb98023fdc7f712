#include "platform/render/pipeline/GroundOcclusion.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int BlockCells = 4;
// A mesh with a vertex every `step` grid points lies over a point no lower than the lowest grid point within `step`
// of it; and a ray may pass up to this many points beside the path to a point between the rays.
constexpr int GapCells = 3;
constexpr float RaySpacing = 8.0f;  // Metres between the rays' points on a box's top.
constexpr float SampleStep = 4.0f;  // Metres between the heights read along a ray, unless it is long.
constexpr int MostSamples = 64;     // Along one ray.
constexpr int MostPointsPerSide = 14;

int PointsAlong(float halfSide) {
    return Clamp(1 + CeilToInt(2.0f * halfSide / RaySpacing), 2, MostPointsPerSide);
}

}  // namespace

GroundOcclusion::GroundOcclusion(const GroundHeights& ground) : _ground(ground) {
    const int resolution = ground.Resolution;
    if (resolution < 2 || std::ssize(ground.Heights) < resolution * resolution) return;
    _blocks = (resolution - 1 + BlockCells - 1) / BlockCells;
    _levels.push_back({0.0f, LowestOverBlocks(ground, _blocks, 1 + GapCells)});
    for (const CoarseGround& level : ground.Coarser) {
        _levels.push_back({level.From, LowestOverBlocks(ground, _blocks, level.Step + GapCells)});
    }
    _ground.Coarser = {};
}

// The lowest of each row over each block's columns and border, then of those over the block's rows and border.
std::vector<float> GroundOcclusion::LowestOverBlocks(const GroundHeights& ground, int blocks, int border) {
    const int resolution = ground.Resolution;
    auto height = [&](int x, int z) {
        const float value = ground.Heights[static_cast<std::size_t>(z) * resolution + x];
        return value < ground.Floor ? -Infinity : value;
    };
    auto first = [&](int block) { return Max(block * BlockCells - border, 0); };
    auto last = [&](int block) { return Min((block + 1) * BlockCells + border, resolution - 1); };
    std::vector<float> rows(static_cast<std::size_t>(resolution) * blocks, Infinity);
    for (int z = 0; z < resolution; ++z) {
        for (int block = 0; block < blocks; ++block) {
            float& lowest = rows[static_cast<std::size_t>(z) * blocks + block];
            for (int x = first(block); x <= last(block); ++x) lowest = Min(lowest, height(x, z));
        }
    }
    std::vector<float> lowest(static_cast<std::size_t>(blocks) * blocks, Infinity);
    for (int blockZ = 0; blockZ < blocks; ++blockZ) {
        for (int blockX = 0; blockX < blocks; ++blockX) {
            float& block = lowest[static_cast<std::size_t>(blockZ) * blocks + blockX];
            for (int z = first(blockZ); z <= last(blockZ); ++z) {
                block = Min(block, rows[static_cast<std::size_t>(z) * blocks + blockX]);
            }
        }
    }
    return lowest;
}

bool GroundOcclusion::Hides(Vector3 eye, const Bounds& box) const {
    if (!Enabled || _blocks == 0) return false;
    const Vector3 half = box.Extents;
    if (Max(half.X, half.Z) > LargestHalfSide) return false;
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
        if (LowestAt(point.X, point.Z, along) > point.Y) return true;
    }
    return false;
}

// The ground at `distance` from the eye is drawn no coarser than the level that starts nearer.
float GroundOcclusion::LowestAt(float x, float z, float distance) const {
    const float blockSize = _ground.Spacing * BlockCells;
    const int blockX = FloorToInt((x - _ground.Origin) / blockSize);
    const int blockZ = FloorToInt((z - _ground.Origin) / blockSize);
    if (blockX < 0 || blockZ < 0 || blockX >= _blocks || blockZ >= _blocks) return -Infinity;
    std::size_t level = 0;
    while (level + 1 < _levels.size() && _levels[level + 1].From <= distance) ++level;
    return _levels[level].Lowest[static_cast<std::size_t>(blockZ) * _blocks + blockX];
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
