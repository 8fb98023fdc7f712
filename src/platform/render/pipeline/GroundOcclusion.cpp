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

struct Bearings {
    float From, To;
    float Span() const { return To - From; }
};

// The bearings from the eye that meet the box's footprint: every one when the eye stands over it.
Bearings BearingsOf(Vector3 eye, const Bounds& box) {
    const Vector3 offset = box.Center - eye;
    if (std::abs(offset.X) <= box.Extents.X && std::abs(offset.Z) <= box.Extents.Z) return {-Pi, Pi};
    const float middle = std::atan2(offset.Z, offset.X);
    Bearings bearings{middle, middle};
    for (const int corner : {0, 1, 4, 5}) {
        const Vector3 toCorner = box.Corner(corner) - eye;
        const float turn = std::remainder(std::atan2(toCorner.Z, toCorner.X) - middle, 2.0f * Pi);
        bearings.From = Min(bearings.From, middle + turn);
        bearings.To = Max(bearings.To, middle + turn);
    }
    return bearings;
}

float FarthestCorner(Vector2 from, const Bounds& box) {
    const float acrossX = std::abs(from.X - box.Center.X) + box.Extents.X;
    const float acrossZ = std::abs(from.Y - box.Center.Z) + box.Extents.Z;
    return Vector2(acrossX, acrossZ).Length();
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

int GroundOcclusion::MostRaysFor(const Bounds& box) {
    const Vector3 half = box.Extents;
    if (Max(half.X, half.Z) > LargestHalfSide) return MostPointsPerSide * MostPointsPerSide;
    return 1 + PointsAlong(half.X) * PointsAlong(half.Z);
}

bool GroundOcclusion::Hides(Vector3 eye, const Bounds& box, const ViewReach& view) const {
    if (!Enabled || _blocks == 0) return false;
    const Vector3 half = box.Extents;
    if (Max(half.X, half.Z) > LargestHalfSide) return HidesUnderHorizon(eye, box, view);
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

// Each point of the box lies no higher than its top, so it is hidden when the level of the top is, wherever the view
// can see the box from. Within the borders round the eye, the lowest ground there must stand above that level.
bool GroundOcclusion::HidesUnderHorizon(Vector3 eye, const Bounds& box, const ViewReach& view) const {
    const float top = box.Center.Y + box.Extents.Y + Margin;
    if (eye.Y <= top || !IsClearOfNearPlane(eye, view.Nearest)) return false;
    if (LowestAt(eye.X, eye.Z, 0.0f) <= top) return false;

    const Vector2 flatEye(eye.X, eye.Z);
    const Vector2 nearestPoint(Clamp(eye.X, box.Min().X, box.Max().X), Clamp(eye.Z, box.Min().Z, box.Max().Z));
    const float nearest = Vector2::Distance(flatEye, nearestPoint);
    const float farthest = Min(FarthestCorner(flatEye, box), view.Farthest);
    const Bearings ofBox = BearingsOf(eye, box);
    const Bearings seen = ofBox.Span() <= view.To - view.From ? ofBox : Bearings{view.From, view.To};

    // Rays no further apart at the farthest ground than the borders allow for a ray's gap.
    const float last = _ground.Origin + _ground.Spacing * static_cast<float>(_ground.Resolution - 1);
    const Bounds grid = Bounds::FromMinMax({_ground.Origin, 0.0f, _ground.Origin}, {last, 0.0f, last});
    const float groundReach = Max(Min(farthest, FarthestCorner(flatEye, grid)), _ground.Spacing);
    const float allowed = 2.0f * static_cast<float>(GapCells) * _ground.Spacing / groundReach;
    const int steps = Max(1, CeilToInt(seen.Span() / allowed));
    for (int step = 0; step <= steps; ++step) {
        const float bearing = seen.From + seen.Span() * static_cast<float>(step) / static_cast<float>(steps);
        if (!HidesAlong(eye, {std::cos(bearing), std::sin(bearing)}, top, nearest, farthest)) return false;
    }
    return true;
}

// Whether every point of the level `top` from `nearest` to `farthest` along the bearing lies lower, seen from the eye,
// than the steepest that the lowest drawn ground rises somewhere nearer than the point: its horizon so far.
bool GroundOcclusion::HidesAlong(Vector3 eye, Vector2 direction, float top, float nearest, float farthest) const {
    const float height = eye.Y - top;
    auto slopeDownTo = [height](float distance) { return -height / distance; };
    // Nearer than this the level lies under the ground round the eye.
    const float checkedFrom = Max(nearest, static_cast<float>(GapCells) * _ground.Spacing);
    float horizon = -Infinity;
    for (float along = NearestReach; along < farthest; along += SampleStep) {
        const float x = eye.X + direction.X * along, z = eye.Z + direction.Y * along;
        if (!IsOnGrid(x, z)) break;
        horizon = Max(horizon, (LowestAt(x, z, along) - eye.Y) / along);
        if (horizon >= slopeDownTo(farthest)) return true;
        const float next = Min(along + SampleStep, farthest);
        if (next > checkedFrom && horizon < slopeDownTo(next)) return false;
    }
    return horizon >= slopeDownTo(farthest);
}

// Whether no drawn ground comes within `reach` of the eye, where the near plane would cut it open and show what lies
// under it. The ground over a cell is no higher than the highest of its corners.
bool GroundOcclusion::IsClearOfNearPlane(Vector3 eye, float reach) const {
    if (!IsOnGrid(eye.X, eye.Z)) return false;
    const int last = _ground.Resolution - 1;
    auto gridOf = [&](float coordinate) { return (coordinate - _ground.Origin) / _ground.Spacing; };
    const int fromX = Clamp(FloorToInt(gridOf(eye.X - reach)), 0, last),
              toX = Clamp(CeilToInt(gridOf(eye.X + reach)), 0, last);
    const int fromZ = Clamp(FloorToInt(gridOf(eye.Z - reach)), 0, last),
              toZ = Clamp(CeilToInt(gridOf(eye.Z + reach)), 0, last);
    for (int z = fromZ; z <= toZ; ++z) {
        for (int x = fromX; x <= toX; ++x) {
            if (_ground.Heights[static_cast<std::size_t>(z) * _ground.Resolution + x] > eye.Y - reach) return false;
        }
    }
    return true;
}

bool GroundOcclusion::IsOnGrid(float x, float z) const {
    const float extent = _ground.Spacing * static_cast<float>(_ground.Resolution - 1);
    const float gridX = x - _ground.Origin, gridZ = z - _ground.Origin;
    return gridX >= 0.0f && gridZ >= 0.0f && gridX <= extent && gridZ <= extent;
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
