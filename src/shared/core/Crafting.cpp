/*
 * Answers whether a recipe can be made at a spot and how many slots a structure offers.
 * `NearWorkbench` searches the table's deployables, and its result is the kind of answer
 * `CanCraftHere` expects as `atBench`.
 */
#include "shared/core/Crafting.h"

#include "base/Math.h"
#include "shared/core/Blueprints.h"
#include "shared/core/Inventory.h"
#include "shared/core/Smelting.h"
#include "shared/core/Upkeep.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Shared::Crafting {
namespace {

constexpr int TurretSlots = 6;

}  // namespace

bool NearWorkbench(const StructureTable& table, Vec3 point) {
    for (const Structure* object : table.Deployables()) {
        // Compares squares to avoid a root: the limit is 3.5 * 3.5 = 12.25, and a bench at exactly
        // that distance counts.
        if (IsWorkbench(object->Kind) && (object->Position() - point).LengthSq() <= Square(WorkbenchRange)) return true;
    }
    return false;
}

bool CanCraftHere(const Recipe& recipe, const Blueprints* known, bool atBench) {
    // Recipes below tier 1 need neither bench nor knowledge, so `known` may be null for them; for
    // the others null means no.
    return recipe.Tier < 1 || (atBench && known != nullptr && known->Knows(recipe));
}

bool IsContainer(StructureKind kind) {
    using enum StructureKind;
    return kind == Box || kind == LargeBox || kind == LootBag || kind == ItemSack || kind == Grave || IsOven(kind);
}

int ContainerSlots(StructureKind kind) {
    switch (kind) {
        case StructureKind::Box: return Inventory::BoxSlots;
        case StructureKind::LargeBox: return LargeBoxSlots;
        case StructureKind::Cupboard: return Upkeep::Slots;
        case StructureKind::Turret: return TurretSlots;
        default: return IsOven(kind) ? Smelting::Slots : 0;
    }
}

}  // namespace OstrelKethra::Shared::Crafting
