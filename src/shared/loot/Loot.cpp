/*
 * Sorts structure kinds into loot groups and maps a kind to its size, respawn delay and table. The
 * wider tests are built from the narrower ones, so a kind added to IsBarrel, IsCrate or IsDecor
 * counts as world loot too. The switches stand apart from those tests and answer with a default
 * for a kind they do not list.
 */
#include "shared/loot/Loot.h"

#include "shared/core/SmelterRules.h"
#include "shared/loot/Airdrops.h"
#include "shared/world/building/StructureKind.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Shared::Loot {

using enum StructureKind;

bool IsDropBag(StructureKind kind) {
    return kind == LootBag || kind == ItemSack || kind == Grave;
}

bool IsWorldLoot(StructureKind kind) {
    return IsBarrel(kind) || IsCrate(kind) || kind == Recycler || IsDecor(kind) || Wrecks::IsWreck(kind) ||
           SmelterRules::IsSmelterThing(kind);
}

bool IsDecor(StructureKind kind) {
    // Relies on the order of the enum: a value inserted between Pallet and ScrapSheets becomes
    // decor as well.
    return kind >= Pallet && kind <= ScrapSheets;
}

bool IsBarrel(StructureKind kind) {
    return kind == Barrel || kind == FuelBarrel;
}

bool IsCrate(StructureKind kind) {
    return kind == Crate || kind == MilitaryCrate || kind == FoodCrate || kind == SupplyCrate;
}

bool Indestructible(StructureKind kind) {
    // False for a barrel, but also for a kind that is not world loot at all.
    return IsWorldLoot(kind) && !IsBarrel(kind);
}

LootSize Size(StructureKind kind) {
    switch (kind) {
        case Barrel:
        case FuelBarrel: return {0.62f, 0.62f, 0.92f};
        case Crate: return {1.0f, 0.62f, 0.6f};
        case MilitaryCrate: return {1.3f, 0.62f, 0.58f};
        case Recycler: return {1.64f, 1.1f, 1.71f};
        case FoodCrate: return {0.8f, 0.55f, 0.5f};
        case ItemSack: return {0.45f, 0.45f, 0.32f};
        case Pallet: return {0.9f, 0.9f, 0.14f};
        case ScrapDrum: return {0.6f, 0.6f, 0.9f};
        case CrateStack: return {1.0f, 0.8f, 1.1f};
        case TireStack: return {0.74f, 0.74f, 0.48f};
        case ScrapSheets: return {1.5f, 0.95f, 0.1f};
        case Smelter: return {3.2f, 1.64f, 1.9f};
        case Strongbox: return {0.62f, 0.42f, 0.34f};
        case BlueFuelCan: return {0.3f, 0.15f, 0.42f};
        case SupplyCrate: return {Airdrops::CrateWidth, Airdrops::CrateDepth, Airdrops::CrateHeight};
        default: return {0.5f, 0.5f, 0.5f};
    }
}

float RespawnSeconds(StructureKind kind) {
    switch (kind) {
        case Barrel:
        case FuelBarrel:
        case BlueFuelCan: return 300.0f;
        case Crate:
        case FoodCrate: return 600.0f;
        case Strongbox: return 900.0f;
        case MilitaryCrate: return 1200.0f;
        // SupplyCrate and Recycler have no case, so they get this one minute.
        default: return 60.0f;
    }
}

// The tables are function-local statics, so the pointer stays valid until the program ends and the
// caller must not free it.
const LootTable* TableOf(StructureKind kind) {
    switch (kind) {
        case Barrel: return &BarrelTable();
        case FuelBarrel: return &FuelBarrelTable();
        case Crate: return &CrateTable();
        case MilitaryCrate: return &MilitaryTable();
        case FoodCrate: return &FoodCrateTable();
        case SupplyCrate: return &Airdrops::Table();
        default: return nullptr;
    }
}

}  // namespace OstrelKethra::Shared::Loot
