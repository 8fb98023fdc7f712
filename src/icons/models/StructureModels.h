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

// Whether the kind's model is a building piece's mesh from the model cache.
bool HasPieceMesh(StructureKind kind);
// Makes that mesh in the model cache, where the model will find it, on any thread: it touches no scene.
void MakePieceMeshAhead(StructureKind kind);

// One for each submesh of a building piece's mesh.
std::vector<MaterialPtr> StructureMaterials(StructureKind kind, BuildGrade grade, const Mesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
