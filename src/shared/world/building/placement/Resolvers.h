// The placement rule of each family of pieces, among which `Build::Resolve` chooses. Each is handed a placement that
// stands at the aim point, moves it to its slot, and leaves it at the best known place when it refuses.
#pragma once

#include <functional>

#include "shared/world/building/Build.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Shared::Build {

BuildResult ResolveFoundation(const BuildRequest& request, const StructureTable& table, Placement& placement);
BuildResult ResolveTriFoundation(const BuildRequest& request, const StructureTable& table, Placement& placement);
BuildResult ResolveEdge(const BuildRequest& request, const StructureTable& table, Placement& placement);
BuildResult ResolveGable(const BuildRequest& request, const StructureTable& table, Placement& placement);
BuildResult ResolveDoor(const BuildRequest& request, const StructureTable& table, Placement& placement);
BuildResult ResolveDeck(const BuildRequest& request, const StructureTable& table, Placement& placement);
BuildResult ResolvePitched(const BuildRequest& request, const StructureTable& table, Placement& placement);
BuildResult ResolveTriDeck(const BuildRequest& request, const StructureTable& table, Placement& placement);
BuildResult ResolveStairs(const BuildRequest& request, const StructureTable& table, Placement& placement);
BuildResult ResolveDeployable(const BuildRequest& request, const StructureTable& table, Placement& placement);

inline PlanVec InPlan(Vec3 point) {
    return {point.X, point.Z};
}

// Whether a triangle deck of that level covers part of the cell.
inline bool TriInCell(const StructureTable& table, GridCell cell, int level) {
    const auto outline = DeckPoly(StructureKind::Floor, cell.Centre(), 0, StructureTable::OverlapSlack);
    return table.OverlapsTriDeck(outline, cell.Centre(), level);
}

// Whether the piece would cut into a solid for which `counts` is true.
bool WouldOverlap(const Placement& placement, const CollisionWorld& world,
                  const std::function<bool(const Solid&)>& counts);

// Puts the piece on the highest storey whose base is not much above the aim, or else on the lowest that has a base.
// `baseAt` gives a storey's base height, or NaN where it has none. False when no storey has one.
bool ChooseStorey(Placement& placement, float aimHeight, auto baseAt) {
    constexpr float AimSlack = 0.6f;
    bool found = false;
    for (int level = MaxLevel - 1; level >= 0; --level) {
        const float base = baseAt(level);
        if (std::isnan(base)) continue;
        found = true;
        placement.Level = static_cast<std::uint8_t>(level);
        placement.Y = base;
        if (base <= aimHeight + AimSlack) break;
    }
    return found;
}

}  // namespace OstrelKethra::Shared::Build
