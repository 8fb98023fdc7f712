/*
 * Builds the grid of heights from the seed and answers queries about it. Each sample is raw noise,
 * lowered to the sea floor towards the coast and then carved by the ponds, which are therefore
 * placed first. Sample, Gradient and Range all rest on the same split of a grid cell into two flat
 * triangles, so a change to the diagonal concerns all three. Flatten rewrites stored heights in
 * place; ruins and scenery are generated once, on first use, and those already made do not follow
 * it.
 */
#include "shared/world/terrain/HeightField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Math.h"
#include "base/Tasks.h"
#include "shared/world/ruins/Ruins.h"
#include "shared/world/scenery/Scenery.h"
#include "shared/world/terrain/ValueNoise.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int LastSample = HeightField::Resolution - 1;
// Truncates to 399, so the far corner of the last cell is sample 400, the last one stored.
constexpr float LastCellEnd = HeightField::Resolution - 1.001f;
constexpr float RangeReach = 512.0f;  // Further out the terrain only repeats its edge.

constexpr float HillFrequency = 0.006f;
constexpr int HillOctaves = 5;
constexpr float HillHeight = 55.0f;
constexpr float LowlandHeight = 4.0f;
constexpr float SeaFloor = -6.0f;
constexpr float IslandRadius = 368.0f;
constexpr float CoastStart = 0.55f;  // In island radii.
constexpr float WarpFrequency = 0.012f;
constexpr int WarpOctaves = 3;
constexpr float WarpStrength = 0.25f;

uint32_t NoiseKey(int32_t seed, int32_t salt) {
    return (static_cast<uint32_t>(seed) + 101u * static_cast<uint32_t>(salt)) * 2147483647u;
}

// Unlike Clamp, this sends NaN to the low end.
float Confine(float value, float low, float high) {
    // NaN fails this comparison, so CellAt never casts it to int and Range never loops towards it.
    return value > low ? std::min(value, high) : low;
}

// The grid cell around a point, and the point's place in it.
struct Cell {
    float East, North;
    float SouthWest, SouthEast, NorthWest, NorthEast;

    bool InLowerTriangle() const { return East + North <= 1.0f; }
};

Cell CellAt(const HeightField& field, float x, float z) {
    const float gridX = Confine(HeightField::WorldToGrid(x), 0.0f, LastCellEnd);
    const float gridZ = Confine(HeightField::WorldToGrid(z), 0.0f, LastCellEnd);
    const int column = static_cast<int>(gridX);
    const int row = static_cast<int>(gridZ);
    return {gridX - static_cast<float>(column), gridZ - static_cast<float>(row), field.AtGrid(column, row),
            field.AtGrid(column + 1, row),      field.AtGrid(column, row + 1),   field.AtGrid(column + 1, row + 1)};
}

// Visits the world coordinates between `from` and `to` (in grid units) at which coordinate + offset is whole.
template <class Visit>
void ForEachCrossing(float from, float to, float offset, Visit visit) {
    // From 2.3 to 4.1 with an offset of 0.5 this visits 2.5 and 3.5. The ends must be of modest
    // size: at huge floats adding 1 no longer moves `line`.
    for (float line = std::ceil(from + offset); line - offset <= to; line += 1.0f)
        visit((line - offset) * HeightField::Spacing - GameConfig::WorldHalfSize);
}

}  // namespace

HeightField::HeightField(int32_t seed) : Seed(seed), _heights(Resolution * Resolution) {
    // Generate reads the seed but no stored heights, so it can serve here while the grid is still
    // empty. Carve needs the finished list for every sample below.
    Ponds = FreshWater::Place(seed, [this](float x, float z) { return Generate(x, z); });
    ParallelFor(Resolution, [this](int row) {
        const float z = GridToWorld(row);
        for (int column = 0; column < Resolution; ++column) {
            const float x = GridToWorld(column);
            _heights[IndexOf(column, row)] = FreshWater::Carve(Ponds, x, z, Generate(x, z));
        }
    });
}

HeightField::HeightField(const TerrainFunction& shape) : _heights(Resolution * Resolution) {
    for (int row = 0; row < Resolution; ++row)
        for (int column = 0; column < Resolution; ++column)
            _heights[IndexOf(column, row)] = shape(GridToWorld(column), GridToWorld(row));
}

// Defaulted here and not in the header, where Ruin and SceneryProp are incomplete and the
// unique_ptrs could not delete their vectors.
HeightField::HeightField(HeightField&&) noexcept = default;
HeightField& HeightField::operator=(HeightField&&) noexcept = default;
HeightField::~HeightField() = default;

// Lists that have not been generated stay null, and the copy then makes them from its own terrain.
HeightField::HeightField(const HeightField& other)
    : Seed(other.Seed),
      Ponds(other.Ponds),
      FlatZones(other.FlatZones),
      _heights(other._heights),
      _ruins(other._ruins ? std::make_unique<std::vector<Ruin>>(*other._ruins) : nullptr),
      _scenery(other._scenery ? std::make_unique<std::vector<SceneryProp>>(*other._scenery) : nullptr) {}

std::unique_ptr<HeightField> HeightField::Copy() const {
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<HeightField>(new HeightField(*this));
}

float HeightField::Sample(float x, float z) const {
    const Cell cell = CellAt(*this, x, z);
    // With corners SW 1, SE 3, NW 2 and NE 8, a point at East 0.25 and North 0.5 gets 1 + 0.5 +
    // 0.5 = 2. NE has no part in this triangle.
    if (cell.InLowerTriangle())
        return (cell.SouthWest + cell.East * (cell.SouthEast - cell.SouthWest)) +
               (cell.NorthWest - cell.SouthWest) * cell.North;
    return (cell.SouthEast - cell.NorthEast) * (1.0f - cell.North) +
           (cell.NorthEast + (1.0f - cell.East) * (cell.NorthWest - cell.NorthEast));
}

// Constant within a triangle, so it can jump from one to the next. On the diagonal the lower
// triangle counts.
PlanVec HeightField::Gradient(float x, float z) const {
    const Cell cell = CellAt(*this, x, z);
    if (cell.InLowerTriangle())
        return PlanVec{cell.SouthEast - cell.SouthWest, cell.NorthWest - cell.SouthWest} / Spacing;
    return PlanVec{cell.NorthEast - cell.NorthWest, cell.NorthEast - cell.SouthEast} / Spacing;
}

// The terrain is flat between its vertices, so the extremes lie at a corner, at a grid point inside, or where an
// edge of the rectangle crosses a grid line or a cell's diagonal.
HeightRange HeightField::Range(float x0, float z0, float x1, float z1) const {
    // Limits the walk to about 512 grid lines each way. The edges must come in ascending order:
    // with x0 above x1 no crossing between them would be visited.
    for (float* edge : {&x0, &z0, &x1, &z1}) *edge = Confine(*edge, -RangeReach, RangeReach);
    const PlanRect grid{WorldToGrid(x0), WorldToGrid(x1), WorldToGrid(z0), WorldToGrid(z1)};

    HeightRange range{MaxFloat, -MaxFloat};
    const auto include = [&](float x, float z) {
        const float height = Sample(x, z);
        range = {Min(range.Min, height), Max(range.Max, height)};
    };
    const auto includeColumn = [&](float x) {
        include(x, z0);
        include(x, z1);
        ForEachCrossing(grid.Z0, grid.Z1, 0.0f, [&](float z) { include(x, z); });
    };
    includeColumn(x0);
    includeColumn(x1);
    ForEachCrossing(grid.X0, grid.X1, 0.0f, includeColumn);

    // On a diagonal East + North is 1, so gridX + gridZ is whole: along an edge at row 3.25 the
    // crossings lie at columns ending in .75.
    for (const float row : {grid.Z0, grid.Z1})
        ForEachCrossing(grid.X0, grid.X1, row, [&](float x) { include(x, row * Spacing - GameConfig::WorldHalfSize); });
    for (const float column : {grid.X0, grid.X1})
        ForEachCrossing(grid.Z0, grid.Z1, column,
                        [&](float z) { include(column * Spacing - GameConfig::WorldHalfSize, z); });
    return range;
}

PlanVec HeightField::RiseAcross(int x, int z) const {
    return {AtGrid(std::min(x + 1, LastSample), z) - AtGrid(std::max(x - 1, 0), z),
            AtGrid(x, std::min(z + 1, LastSample)) - AtGrid(x, std::max(z - 1, 0))};
}

float HeightField::PondLevel(float x, float z) const {
    const int pond = FreshWater::PondAt(Ponds, x, z, 1.0f);
    return pond < 0 ? NaN : Ponds[static_cast<size_t>(pond)].Level;
}

float HeightField::WaterLevel(float x, float z) const {
    const float pond = PondLevel(x, z);
    // The comparison is false for NaN, so a point outside every pond gets the sea's level.
    return pond > GameConfig::SeaLevel ? pond : GameConfig::SeaLevel;
}

// Works on the heights as they stand, so the result of overlapping calls depends on their order.
// `blend` must be above 0: otherwise no sample passes the test below and only the zone is
// recorded.
void HeightField::Flatten(float x0, float z0, float x1, float z1, float height, float blend) {
    FlatZones.push_back({x0, x1, z0, z1});
    const int firstColumn = std::max(0, FloorToInt(WorldToGrid(x0 - blend)));
    const int lastColumn = std::min(LastSample, CeilToInt(WorldToGrid(x1 + blend)));
    const int firstRow = std::max(0, FloorToInt(WorldToGrid(z0 - blend)));
    const int lastRow = std::min(LastSample, CeilToInt(WorldToGrid(z1 + blend)));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const float x = GridToWorld(column);
            const float z = GridToWorld(row);
            // The distance to the rectangle, 0 inside it, so the blended border is rounded at the
            // corners.
            const float outside = PlanVec{Max(0.0f, Max(x0 - x, x - x1)), Max(0.0f, Max(z0 - z, z - z1))}.Length();
            float& stored = _heights[IndexOf(column, row)];
            // With a blend of 4 m, a sample 1 m outside keeps 0.156 of its difference: 10 m
            // pressed towards 6 m becomes about 6.63 m.
            if (outside < blend) stored = Smooth(0.0f, 1.0f, outside / blend) * (stored - height) + height;
        }
    }
}

bool HeightField::InFlatZone(float x, float z, float margin) const {
    return std::ranges::any_of(FlatZones, [&](const PlanRect& zone) { return zone.Contains(x, z, margin); });
}

// Fills a mutable cache without a lock, so the first call must not overlap another. The generator
// must not ask this field for its ruins, since the pointer is null until it returns.
const std::vector<Ruin>& HeightField::Ruins() const {
    if (!_ruins) _ruins = std::make_unique<std::vector<Ruin>>(Shared::Ruins::Generate(*this));
    return *_ruins;
}

std::vector<Ruin>& HeightField::Ruins() {
    // Picks the const overload, which fills the cache; without as_const this would call itself
    // endlessly.
    std::as_const(*this).Ruins();
    return *_ruins;
}

// Cached like the ruins, with the same rules for the first call.
const std::vector<SceneryProp>& HeightField::Scenery() const {
    if (!_scenery) _scenery = std::make_unique<std::vector<SceneryProp>>(Shared::Scenery::Generate(*this));
    return *_scenery;
}

std::vector<SceneryProp>& HeightField::Scenery() {
    std::as_const(*this).Scenery();
    return *_scenery;
}

float HeightField::Generate(float x, float z) const {
    // Squaring keeps low ground gentle and lets peaks stand out: noise of 0.5 gives 0.25 * 55 + 4
    // = 17.75 m inland.
    const float hills = powf(Fbm(x * HillFrequency, z * HillFrequency, HillOctaves), 2.0f);
    // Uses the same keys as the first three hill octaves; the other frequency and the offsets read
    // those patterns elsewhere.
    const float warp = Fbm(x * WarpFrequency + 40.0f, z * WarpFrequency - 17.0f, WarpOctaves);
    // The warp moves the coast by up to 0.125 radii, or 46 m, either way.
    const float outward = PlanVec{x, z}.Length() / IslandRadius + (warp - 0.5f) * WarpStrength;
    const float land = 1.0f - Smooth(CoastStart, 1.0f, outward);
    // At 0.775 radii `land` is 0.5, so a 17.75 m hill drops to 8.875 - 3 = 5.875 m. Regrouping the
    // terms can change the rounding and with it the bit-for-bit match with the server.
    return land * (hills * HillHeight + LowlandHeight) + (1.0f - land) * SeaFloor;
}

float HeightField::Fbm(float x, float z, int octaves) const {
    return ValueNoise::Fbm(x, z, octaves, [this](float atX, float atZ, int octave) { return Noise(atX, atZ, octave); });
}

float HeightField::Noise(float x, float z, int32_t salt) const {
    return ValueNoise::Sample(x, z, NoiseKey(Seed, salt));
}

float HeightField::Hash(int32_t x, int32_t z, int32_t salt) const {
    return ValueNoise::LatticeHash(x, z, NoiseKey(Seed, salt));
}

float HeightField::Smooth(float from, float to, float value) {
    // `from` and `to` must differ, as their difference is the divisor.
    return ValueNoise::Fade(Clamp01((value - from) / (to - from)));
}

}  // namespace OstrelKethra::Shared
