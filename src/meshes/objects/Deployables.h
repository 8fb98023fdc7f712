// The placeable objects that are not building pieces. They stand on the origin with their front towards +z.
#pragma once

#include "meshes/builders/MeshBuilder.h"
#include "platform/render/Fwd.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Client::Models {

// A kind without a mesh of its own gets a small marker cube.
MeshPtr Deployable(StructureKind kind);

// The bare table of the workbench.
void BenchTable(MeshBuilder& builder);
// The vice, the tool board and everything else that sits on the workbench.
void BenchFittings(MeshBuilder& builder);

}  // namespace OstrelKethra::Client::Models
