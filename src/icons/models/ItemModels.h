// Which model stands for an item in its icon: the one the player holds, one of the art library, or one built in code.
#pragma once

#include "icons/models/IconPose.h"
#include "platform/scene/Node.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client::IconModels {

// Builds under `parent`, and tells how to turn it.
Pose BuildItem(ItemId id, Node* parent);

}  // namespace OstrelKethra::Client::IconModels
