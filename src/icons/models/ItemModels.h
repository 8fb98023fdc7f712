// Which model stands for an item in its icon: the one the player holds, one of the art library, or one built in code.
#pragma once

#include "icons/models/IconPose.h"
#include "platform/scene/Node.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client::IconModels {

// Builds under `parent`, and tells how to turn it.
Pose BuildItem(ItemId id, Node* parent);

// Whether the item's icon shows a model of the game's own (a tool, weapon, sight, charge or structure), which comes
// from the caches of those models, rather than one of the art library's or its code-built shape.
bool HasGameModel(ItemId id);

}  // namespace OstrelKethra::Client::IconModels
