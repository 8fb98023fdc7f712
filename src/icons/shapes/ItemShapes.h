// The code-built shape of every item that shows no other model.
#pragma once

#include "icons/models/IconMesh.h"
#include "icons/models/IconPose.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client::IconModels {

// Draws the item, and tells how to turn it.
Pose ShapeItem(ItemId id, IconMesh& mesh);

// The same for an item without a shape of its own: something plausible, going by its name and its use.
Pose Guess(ItemId id, IconMesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
