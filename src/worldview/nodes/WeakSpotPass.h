// Decides each frame whose weak spots show: the nearest few trees and rocks that the held tool is made for.
#pragma once

#include <span>

#include "shared/core/ItemId.h"
#include "worldview/nodes/NodeEffects.h"

namespace OstrelKethra::Client {

void UpdateSpots(NodeMarks& marks, const GameClient& client, std::span<NodeVis* const> nearNodes, Vector3 eye,
                 ItemId held);

}  // namespace OstrelKethra::Client
