// The icon model of a structure kind: wherever it can be, the very model that stands in the world.
#pragma once

#include <vector>

#include "icons/models/IconPose.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Client::IconModels {

// Builds under `parent`, and tells how to turn it.
Pose BuildStructure(StructureKind kind, Node* parent);

// One for each submesh of a building piece's mesh.
std::vector<MaterialPtr> StructureMaterials(StructureKind kind, BuildGrade grade, const Mesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
