// What dresses a loot spot: a pallet under it and perhaps one prop beside it, chosen by a hash of its position.
#pragma once

#include <vector>

#include "shared/world/ruins/Ruin.h"

namespace OstrelKethra::Shared::LootDecor {

inline constexpr float PalletHeight = 0.14f;
inline constexpr float PropChance = 0.65f;
inline constexpr float PropMinDistance = 1.5f, PropMaxDistance = 2.4f;

struct Piece {
    StructureKind Kind = StructureKind::None;
    float X = 0.0f, Z = 0.0f;
    std::uint8_t Facing = 0;
};

bool OnPallet(StructureKind kind);
std::vector<Piece> Around(const LootPoint& point, int salt);

}  // namespace OstrelKethra::Shared::LootDecor
