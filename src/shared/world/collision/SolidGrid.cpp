/*
 * Lists each solid in the cells that its plan bounds touch, takes it out again, and foretells how
 * crowded a cell would become. Adding and removing share one walk over the cells, which works them
 * out afresh from the solid's bounds. A solid must therefore have the same plan bounds at removal
 * as when it was added, or some listings stay behind.
 */
#include "shared/world/collision/SolidGrid.h"

#include "base/Math.h"

namespace OstrelKethra::Shared {
template <class Edit>
void SolidGrid::EditCellsOf(const Solid& solid, Edit edit) {
    // Worked out before the first edit, because an edit may destroy the solid; the loops read only
    // this range.
    const CellRange range = RangeOf(solid.PlanBounds());
    for (int cellX = range.X0; cellX <= range.X1; ++cellX)
        for (int cellZ = range.Z0; cellZ <= range.Z1; ++cellZ) edit(_cells[IndexOf(cellX, cellZ)], range);
}

void SolidGrid::Add(const SolidPtr& solid) {
    EditCellsOf(*solid, [&](std::vector<Listing>& cell, const CellRange& range) { cell.push_back({solid, range}); });
}

void SolidGrid::Remove(const Solid& solid) {
    // The grid may hold the last reference, so the solid is known only by its address once erasing begins.
    EditCellsOf(solid, [address = &solid](std::vector<Listing>& cell, const CellRange&) {
        const auto listed =
            std::ranges::find(cell, address, [](const Listing& listing) { return listing.Solid.get(); });
        // Takes out one listing per cell, so a solid added twice needs removing twice.
        if (listed != cell.end()) cell.erase(listed);
    });
}

size_t SolidGrid::FullestWith(std::span<const SolidPtr> solids, SolidKind kind) const {
    size_t fullest = 0;
    for (const SolidPtr& solid : solids) {
        const CellRange range = RangeOf(solid->PlanBounds());
        for (int cellX = range.X0; cellX <= range.X1; ++cellX) {
            for (int cellZ = range.Z0; cellZ <= range.Z1; ++cellZ) {
                const CellRange cell = RangeOf(cellX, cellZ);
                // Counts `solids` of whatever kind; only those already listed are filtered by
                // `kind`.
                const auto added = std::ranges::count_if(
                    solids, [&](const SolidPtr& other) { return RangeOf(other->PlanBounds()).Overlaps(cell); });
                const auto listed = std::ranges::count_if(
                    At(cellX, cellZ), [&](const Listing& listing) { return listing.Solid->Kind == kind; });
                fullest = std::max(fullest, static_cast<size_t>(added + listed));
            }
        }
    }
    return fullest;
}

}  // namespace OstrelKethra::Shared
