// The broad phase of the collision world: every solid is listed in each plan cell that its bounds touch.
// The outermost cells reach to infinity, so any float, NaN included, has a cell and every walk is bounded.
//
// Queries keep nothing in the grid, so any number of threads may query it at once. Each listing carries the range of
// cells that list its solid, which is how a query that spans several cells tells a solid it has met from a new one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared {

class SolidGrid {
public:
    static constexpr float CellSize = 6.0f;

    // May lie outside the grid, which At allows for. Inline, because every query of the motor and the vehicles
    // begins here.
    static int CellOf(float coordinate) {
        return std::clamp(FloorToInt(coordinate / CellSize), -FarthestCell, FarthestCell);
    }

    // Cells of the grid, the corners included.
    struct CellRange {
        int16_t X0, X1, Z0, Z1;

        bool Overlaps(const CellRange& other) const {
            return X0 <= other.X1 && other.X0 <= X1 && Z0 <= other.Z1 && other.Z0 <= Z1;
        }
    };

    // A solid as a cell lists it.
    struct Listing {
        SolidPtr Solid;
        CellRange Cells;  // All that list it.
    };

    class Walk;

    SolidGrid() : _cells(Side * Side) {}

    void Add(const SolidPtr& solid);
    void Remove(const Solid& solid);

    std::span<const Listing> At(int cellX, int cellZ) const { return _cells[IndexOf(cellX, cellZ)]; }

    // How many solids of `kind` the fullest of the cells that `solids` touch would list if they were added: how
    // crowded one place would become.
    size_t FullestWith(std::span<const SolidPtr> solids, SolidKind kind) const;

    // A whole query over one area: visits each solid listed there once, in the first of its cells that the query
    // comes to, until `test` accepts one.
    template <class Test>
    bool Any(const PlanRect& area, Test&& test) const {
        return AnyNew(RangeOf(area), nullptr, test);
    }

    template <class Visit>
    void ForEach(const PlanRect& area, Visit&& visit) const {
        Any(area, [&](Solid& solid) {
            visit(solid);
            return false;
        });
    }

private:
    static constexpr int FarthestCell = 1 << 24;  // Leaves a ray's walk room to count on without overflowing.
    static constexpr int HalfSide = 96;           // 576 m: beyond any position that the protocol can carry.
    static constexpr int Side = 2 * HalfSide;

    static int Bounded(int cell) { return std::clamp(cell, -HalfSide, HalfSide - 1); }
    static size_t IndexOf(int cellX, int cellZ) {
        const int row = Bounded(cellX) + HalfSide, column = Bounded(cellZ) + HalfSide;
        return static_cast<size_t>(row) * static_cast<size_t>(Side) + static_cast<size_t>(column);
    }
    // Bounded(CellOf(coordinate)), without the far clamp and the saturation that the grid's own range makes moot.
    static int GridCellOf(float coordinate) {
        const float cells = coordinate / CellSize;
        if (!(cells >= -HalfSide)) return cells != cells ? 0 : -HalfSide;
        if (cells >= HalfSide) return HalfSide - 1;
        const int truncated = static_cast<int>(cells);
        return static_cast<float>(truncated) > cells ? truncated - 1 : truncated;
    }
    static CellRange RangeOf(const PlanRect& area) {
        return {static_cast<int16_t>(GridCellOf(area.X0)), static_cast<int16_t>(GridCellOf(area.X1)),
                static_cast<int16_t>(GridCellOf(area.Z0)), static_cast<int16_t>(GridCellOf(area.Z1))};
    }
    static CellRange RangeOf(int cellX, int cellZ) {
        const auto x = static_cast<int16_t>(Bounded(cellX)), z = static_cast<int16_t>(Bounded(cellZ));
        return {x, x, z, z};
    }

    // Whether the cell before (cellX, cellZ) in the range, along either axis, lists the solid too. Cells are walked
    // row by row, so that is where a query would have met it first.
    static bool MetEarlier(const CellRange& cells, const CellRange& range, int cellX, int cellZ) {
        return (cellX > range.X0 && cells.X0 < cellX) || (cellZ > range.Z0 && cells.Z0 < cellZ);
    }

    // Visits the solids listed in `range` that neither an earlier cell of it nor the range `before` lists.
    template <class Test>
    bool AnyNew(const CellRange& range, const CellRange* before, Test&& test) const {
        for (int cellX = range.X0; cellX <= range.X1; ++cellX) {
            for (int cellZ = range.Z0; cellZ <= range.Z1; ++cellZ) {
                for (const Listing& listing : _cells[IndexOf(cellX, cellZ)]) {
                    if (MetEarlier(listing.Cells, range, cellX, cellZ)) continue;
                    if (before && listing.Cells.Overlaps(*before)) continue;
                    if (test(*listing.Solid)) return true;
                }
            }
        }
        return false;
    }

    template <class Edit>
    void EditCellsOf(const Solid& solid, Edit edit);

    static_assert(HalfSide <= INT16_MAX, "A cell range must hold any cell of the grid.");

    std::vector<std::vector<Listing>> _cells;
};

// One query over a run of cells or areas that moves steadily one way along each axis, as a ray's cells do. Such a run
// comes to the cells of any one solid in a single stretch, so a solid is new to the walk wherever the run's previous
// step did not list it. Owned by the caller, so that walks on several threads keep apart.
class SolidGrid::Walk {
public:
    explicit Walk(const SolidGrid& grid) : _grid(grid) {}

    // Visits the solids of the next cell that the walk has not met yet, until `test` accepts one.
    template <class Test>
    bool AnyInCell(int cellX, int cellZ, Test&& test) {
        return Step(RangeOf(cellX, cellZ), test);
    }

    template <class Test>
    bool AnyInArea(const PlanRect& area, Test&& test) {
        return Step(RangeOf(area), test);
    }

private:
    template <class Test>
    bool Step(const CellRange& range, Test&& test) {
        const std::optional<CellRange> previous = std::exchange(_previous, range);
        return _grid.AnyNew(range, previous ? &*previous : nullptr, test);
    }

    const SolidGrid& _grid;
    std::optional<CellRange> _previous;
};

}  // namespace OstrelKethra::Shared
