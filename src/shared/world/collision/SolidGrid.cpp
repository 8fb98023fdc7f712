#include "shared/world/collision/SolidGrid.h"

#include "base/Math.h"

namespace OstrelKethra::Shared {
template <class Edit>
void SolidGrid::EditCellsOf(const Solid& solid, Edit edit) {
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
        if (listed != cell.end()) cell.erase(listed);
    });
}

}  // namespace OstrelKethra::Shared
