// How well a held tool works on each kind of resource node.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/core/ItemDef.h"
#include "shared/world/nodes/NodeSpawn.h"

namespace OstrelKethra::Shared {

enum class ToolFit : std::uint8_t { None, Weak, Proper };

namespace Gathering {

inline constexpr float TopLayerShare = 0.5f;  // Of a rock's hit points.

ToolFit Fit(ItemId held, NodeKind node);
// Whether the node's weak spots count for this tool.
bool Spots(ItemId held, NodeKind node);
// The yield of one hit. A weak fit does not lower it.
int Bite(const ItemDef& def, ItemId held, NodeKind node);

float Reach(ItemId held);
// How far a hit on a node reaches, for an item of the given range.
float WorldReach(ItemId held, float range);

std::string_view WrongToolHint(NodeKind node);
// 1 once a rock's top layer is gone, otherwise 0.
std::uint8_t LayerAt(NodeKind node, float hp, float maxHp);

}  // namespace Gathering
}  // namespace OstrelKethra::Shared
