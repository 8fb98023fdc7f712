// Scatters the resource nodes from the world seed, id for id as the server does.
#pragma once

#include <cstdint>
#include <vector>

#include "shared/world/nodes/NodeSpawn.h"

namespace OstrelKethra::Shared {

class HeightField;

namespace WorldGen {

inline constexpr float RockKeep = 0.7f;  // The share of rock sites that get their rock.
inline constexpr int ExtraTreeTries = 1300;

using Shared::IsRock;

std::vector<NodeSpawn> GenerateNodes(const HeightField& field);
// A value in [0, 1) that decides whether the rock with this id is kept.
float Thin(int32_t seed, int32_t id);
constexpr float NodeHp(NodeKind kind) {
    return kind == NodeKind::Bush ? 30.0f : 400.0f;
}

}  // namespace WorldGen
}  // namespace OstrelKethra::Shared
