// The broad phase of the collision world: every solid is listed in each plan cell that its bounds touch.
// The outermost cells reach to infinity, so any float, NaN included, has a cell and every walk is bounded.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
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

    SolidGrid() : _cells(Side * Side) {}

    void Add(const SolidPtr& solid);
    void Remove(const Solid& solid);

    std::span<const SolidPtr> At(int cellX, int cellZ) const { return _cells[IndexOf(cellX, cellZ)]; }

    // Starts a query: from now on each solid is visited only once, however many cells list it.
    void BeginQuery() const { ++_stamp; }

    // Visits the solids that the current query has not met yet, until `test` accepts one.
    template <class Test>
    bool AnyInCell(int cellX, int cellZ, Test&& test) const {
        for (const SolidPtr& solid : At(cellX, cellZ)) {
            if (solid->Stamp == _stamp) continue;
            solid->Stamp = _stamp;
            if (test(*solid)) return true;
        }
        return false;
    }

    template <class Test>
    bool AnyInArea(const PlanRect& area, Test&& test) const {
        const CellRange range = RangeOf(area);
        for (int cellX = range.X0; cellX <= range.X1; ++cellX)
            for (int cellZ = range.Z0; cellZ <= range.Z1; ++cellZ)
                if (AnyInCell(cellX, cellZ, test)) return true;
        return false;
    }

    // A whole query over one area.
    template <class Test>
    bool Any(const PlanRect& area, Test&& test) const {
        BeginQuery();
        return AnyInArea(area, test);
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

    struct CellRange {
        int X0, X1, Z0, Z1;
    };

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
        return {GridCellOf(area.X0), GridCellOf(area.X1), GridCellOf(area.Z0), GridCellOf(area.Z1)};
    }

    template <class Edit>
    void EditCellsOf(const Solid& solid, Edit edit);

    std::vector<std::vector<SolidPtr>> _cells;
    mutable uint32_t _stamp = 0;
};

}  // namespace OstrelKethra::Shared
