// Places the island's ruins from the world seed, as the server does, and keeps their solids in the world.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shared/world/ruins/Ruin.h"

namespace OstrelKethra::Shared {

class CollisionWorld;
class HeightField;
class MonumentLayout;

namespace Ruins {

inline constexpr int LayoutCount = 3;
inline constexpr int Target = 9;

// A fresh list for the terrain as it is now; the world's own list is HeightField::Ruins.
std::vector<Ruin> Generate(const HeightField& field);
// Fills in the pieces and loot points of a placed ruin. `lowest` is the lowest ground under it.
void Build(Ruin& ruin, float lowest);
std::string_view LayoutName(uint8_t layout);
// The half sizes of a layout's pad.
PlanVec PadOf(int layout);

bool Covers(std::span<const Ruin> ruins, float x, float z, float margin);

std::vector<SolidPtr> Solids(const Ruin& ruin);
void AddSolids(HeightField& field, CollisionWorld& world);
// Takes the ruins at a monument's site out of the field and, if given, the world. Returns them, last first.
std::vector<Ruin> RemoveUnder(HeightField& field, CollisionWorld* world, const MonumentLayout& monument);

}  // namespace Ruins
}  // namespace OstrelKethra::Shared
