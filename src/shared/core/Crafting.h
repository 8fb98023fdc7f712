// Where crafting happens, and which structures hold items.
#pragma once

#include "shared/core/Vec3.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

class Blueprints;
class StructureTable;
struct Recipe;

namespace Crafting {

inline constexpr float WorkbenchRange = 3.5f;
inline constexpr int LargeBoxSlots = 36;

constexpr bool IsWorkbench(StructureKind kind) {
    return kind >= StructureKind::Workbench1 && kind <= StructureKind::Workbench3;
}
// All benches are equal: a recipe's tier only decides whether one is needed.
constexpr int WorkbenchTier(StructureKind kind) {
    return IsWorkbench(kind) ? 1 : 0;
}
constexpr bool IsOven(StructureKind kind) {
    return kind == StructureKind::Furnace || kind == StructureKind::Campfire;
}

bool NearWorkbench(const StructureTable& table, Vec3 point);
inline int TierAt(const StructureTable& table, Vec3 point) {
    return NearWorkbench(table, point) ? 1 : 0;
}
bool CanCraftHere(const Recipe& recipe, const Blueprints* known, bool atBench);

// Cupboards and turrets have slots too, but follow rules of their own.
bool IsContainer(StructureKind kind);
// 0 for bags, sacks and graves, which are sized when they are dropped.
int ContainerSlots(StructureKind kind);

}  // namespace Crafting
}  // namespace OstrelKethra::Shared
