// A resource node: a tree, bush or rock that players gather from.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(NodeKind, uint8_t, Tree, Stone, Metal, Bush, Sulfur);

inline constexpr int NodeKindCount = 5;

constexpr bool IsRock(NodeKind kind) {
    return kind == NodeKind::Stone || kind == NodeKind::Metal || kind == NodeKind::Sulfur;
}

struct NodeSpawn {
    int32_t Id = 0;
    NodeKind Kind = NodeKind::Tree;
    float X = 0.0f;  // The base point, on the terrain.
    float Y = 0.0f;
    float Z = 0.0f;
    uint8_t Layer = 0;  // Above 0, a rock is broken: smaller, and sunk.

    bool operator==(const NodeSpawn&) const = default;
};

}  // namespace OstrelKethra::Shared
