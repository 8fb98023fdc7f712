// The kinds of structure that are the world's loot: what they are, how large, and what they hold.
#pragma once

#include <cstdint>

#include "shared/loot/LootTable.h"

namespace OstrelKethra::Shared {

enum class StructureKind : std::uint8_t;

// In metres.
struct LootSize {
    float Width = 0.0f, Depth = 0.0f, Height = 0.0f;
};

namespace Loot {

inline constexpr float BarrelHp = 120.0f;
inline constexpr int CrateSlots = 6;
inline constexpr int RecyclerSlots = 12;

bool IsDropBag(StructureKind kind);
bool IsWorldLoot(StructureKind kind);
bool IsDecor(StructureKind kind);
bool IsBarrel(StructureKind kind);
bool IsCrate(StructureKind kind);
bool Indestructible(StructureKind kind);

LootSize Size(StructureKind kind);
float RespawnSeconds(StructureKind kind);

const LootTable& BarrelTable();
const LootTable& FuelBarrelTable();
const LootTable& CrateTable();
const LootTable& FoodCrateTable();
const LootTable& MilitaryTable();

// Null for a kind that is not filled from a table.
const LootTable* TableOf(StructureKind kind);

}  // namespace Loot

namespace MonumentLoot {

// What a warehouse guard drops.
const LootTable& Guard();

}  // namespace MonumentLoot
}  // namespace OstrelKethra::Shared
