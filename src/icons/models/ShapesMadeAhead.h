// The meshes of the item shapes that the icons rendered ahead are about to shoot, made on the worker pool so that a
// shot on the main thread builds only the model's node. It keeps the last two made: the icon being shot, and the next,
// whose shape is made while it is. Safe on any thread.
#pragma once

#include <memory>
#include <string>

#include "icons/models/IconMesh.h"
#include "icons/models/IconPose.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client::IconModels {

struct MadeShape {
    ItemId Item = ItemId::None;
    IconMesh::Built Built;  // No mesh where the shape draws nothing.
    Pose Turn;
};

namespace ShapesMadeAhead {

// The node's name of the item's shape in its icon's model.
std::string NodeName(ItemId id);
// Draws the item's shape into a mesh: the work of a shot that needs no scene.
MadeShape Make(ItemId id);
// Makes the item's shape and keeps it, in place of the older of the two kept.
void Keep(ItemId id);
// Null when the item's shape was not made ahead, or has been dropped since.
std::shared_ptr<const MadeShape> Find(ItemId id);
void Forget();

}  // namespace ShapesMadeAhead
}  // namespace OstrelKethra::Client::IconModels
