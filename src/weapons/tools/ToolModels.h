// The mesh and materials of every hand tool: its part model in one piece, or a hatchet, pickaxe or hammer built in
// code. The handle runs along z through the hand at the origin, and the working end faces +y. Main thread only.
#pragma once

#include <vector>

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client::ToolModels {

// The submeshes of a code-built tool.
enum Slot : int { SlotSteel, SlotPaint, SlotHandle, SlotRubber, Slots };

bool Has(ItemId item);
// The item whose model is drawn.
ItemId Resolve(ItemId item);
const MeshPtr& Get(ItemId item);
// One for each submesh of Get's mesh.
const std::vector<MaterialPtr>& MaterialsFor(ItemId item);
// The four that all code-built tools share; their colours are in the vertices.
const std::vector<MaterialPtr>& Materials();

}  // namespace OstrelKethra::Client::ToolModels
