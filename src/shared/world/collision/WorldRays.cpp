// Rays through the whole world: the walk along the grid and the march over the terrain.
#include <cmath>
#include <utility>

#include "base/Math.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int MaxRayCells = 256;
constexpr float MarchStep = 0.5f;
constexpr float LongestMarch = 8192.0f;  // Ends an endless ray, far beyond the island.
constexpr float ShortestSegment = 0.001f;
// A solid that the segment starts in or touches is met at about 0, and this keeps it from
// blocking.
constexpr float SegmentStartSlack = 0.01f;
constexpr float SightSlack = 0.05f;

// The cell boundaries that a ray crosses along one axis.
struct AxisWalk {
    int Cell;
    int Step;
    float NextCrossing = Infinity;
    float CrossingSpacing = Infinity;

    // Origin 8 lies in cell 1, from 6 to 12: with direction 1 the next crossing is at 4, with
    // direction -1 at 2, and further ones follow every 6.
    AxisWalk(float origin, float direction) : Cell(SolidGrid::CellOf(origin)), Step(direction > 0.0f ? 1 : -1) {
        // A ray that hardly moves along this axis keeps its crossings at infinity. The negated
        // test sends a NaN direction the same way.
        if (!(std::abs(direction) > 1e-6f)) return;
        const int boundary = direction > 0.0f ? Cell + 1 : Cell;
        NextCrossing = (static_cast<float>(boundary) * SolidGrid::CellSize - origin) / direction;
        CrossingSpacing = SolidGrid::CellSize / std::abs(direction);
    }

    // Enters the next cell and returns the distance at which the ray does so.
    float Advance() {
        Cell += Step;
        return std::exchange(NextCrossing, NextCrossing + CrossingSpacing);
    }
};

bool Accepts(RayFilter filter, const Solid& solid) {
    // Animals are passed over whatever the filter.
    if (solid.Kind == SolidKind::Animal) return false;
    if (filter == RayFilter::BlockersOnly) return solid.Blocks() && !solid.SeeThrough;
    return solid.Enabled || filter == RayFilter::TouchOpenDoors;
}

// Its distance is the largest float when no solid is hit.
RayHit NearestSolid(const SolidGrid& grid, Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter) {
    RayHit hit{.Distance = MaxFloat};
    const auto keepIfNearer = [&](const Solid& solid) {
        // A solid that holds the origin is skipped, so a ray may start inside one and leave it
        // unhindered.
        if (!Accepts(filter, solid) || CollisionWorld::Contains(solid, origin)) return false;
        const std::optional<float> distance = CollisionWorld::RaySolid(solid, origin, direction);
        if (distance && *distance <= maxDistance && *distance < hit.Distance) hit = {&solid, *distance};
        // Never accepts, so that the walk offers every solid of the cell and the nearest one wins,
        // not the first listed.
        return false;
    };

    SolidGrid::Walk walk(grid);
    AxisWalk alongX(origin.X, direction.X);
    AxisWalk alongZ(origin.Z, direction.Z);
    float entered = 0.0f;
    // A solid listed in this cell may be hit only several cells further on, so a hit does not end
    // the walk at once. It ends when the next cell is entered no nearer than the best hit, since
    // nothing there can beat it.
    for (int cell = 0; cell < MaxRayCells && entered <= maxDistance && entered < hit.Distance; ++cell) {
        walk.AnyInCell(alongX.Cell, alongZ.Cell, keepIfNearer);
        // The nearer boundary is crossed first. For a vertical ray both are at infinity, so
        // `entered` becomes infinite and the walk ends after one cell.
        entered = alongX.NextCrossing < alongZ.NextCrossing ? alongX.Advance() : alongZ.Advance();
    }
    return hit;
}

std::optional<float> FirstSampleUnderground(const HeightField& field, Vec3 origin, Vec3 direction, float maxDistance) {
    const float end = Min(maxDistance, LongestMarch);
    // The answer is the first sample below the ground, not the exact crossing: straight down from
    // 1.2 above flat ground it is 1.5. An origin underground gives 0.
    for (float distance = 0.0f; distance <= end; distance += MarchStep) {
        const Vec3 point = origin + direction * distance;
        if (point.Y < field.Sample(point.X, point.Z)) return distance;
    }
    return std::nullopt;
}

}  // namespace

std::optional<RayHit> CollisionWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter) const {
    RayHit hit = NearestSolid(_grid, origin, direction, maxDistance, filter);
    // The march stops at the nearest solid, so any ground it finds is no farther and may replace
    // that hit.
    if (const auto ground = FirstSampleUnderground(Field, origin, direction, Min(maxDistance, hit.Distance)))
        hit = {nullptr, *ground};
    if (hit.Distance == MaxFloat) return std::nullopt;
    const Vec3 point = origin + direction * hit.Distance;
    return RayHit{hit.Solid, hit.Distance, point.X, point.Y, point.Z};
}

// Tests solids only, not the terrain. The margin frees the far end: with length 10 and margin 0.5,
// a solid met at 9.7 does not block.
bool CollisionWorld::SegmentBlocked(Vec3 origin, Vec3 target, float margin) const {
    const float length = (target - origin).Length();
    const float limit = length - margin;
    if (length < ShortestSegment || limit <= 0.0f) return false;

    const Vec3 direction = (target - origin) / length;
    // Any blocker settles the answer, so unlike the nearest-hit search this may stop at the first
    // one.
    const auto blocks = [&](const Solid& solid) {
        if (!solid.Blocks() || solid.Kind == SolidKind::Animal) return false;
        const std::optional<float> distance = RaySolid(solid, origin, direction);
        return distance && *distance > SegmentStartSlack && *distance < limit;
    };

    SolidGrid::Walk walk(_grid);
    std::optional<std::pair<int, int>> previousCell;
    // Runs up to a step past the end while the point is held at the target, so that the target's
    // own cell is visited: length 1.2 samples 0, 0.5, 1 and 1.2.
    const float end = Min(length + MarchStep, LongestMarch);
    for (float distance = 0.0f; distance <= end; distance += MarchStep) {
        const Vec3 point = origin + direction * Min(distance, length);
        const std::pair cell{SolidGrid::CellOf(point.X), SolidGrid::CellOf(point.Z)};
        // Several samples in a row fall in one cell, and only the first of them queries it.
        if (cell != previousCell && walk.AnyInCell(cell.first, cell.second, blocks)) return true;
        previousCell = cell;
    }
    return false;
}

bool CollisionWorld::LineOfSight(Vec3 origin, Vec3 target, const Solid* targetSolid) const {
    const float length = (target - origin).Length();
    // Also keeps the division below away from a length of about zero.
    if (length < ShortestSegment) return true;
    const std::optional<RayHit> hit = Raycast(origin, (target - origin) / length, length, RayFilter::BlockersOnly);
    return !hit || hit->Solid == targetSolid || hit->Distance >= length - SightSlack;
}

}  // namespace OstrelKethra::Shared
