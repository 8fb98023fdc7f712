// Foundation geometry that other files need; the foundations on terrain are declared in Models.h.
#pragma once

#include "meshes/builders/MeshBuilder.h"
#include "meshes/models/Palette.h"

namespace OstrelKethra::Client::Models {

// A square foundation that knows nothing of the ground, for the build ghost and the icon.
void FoundationBlock(MeshBuilder& builder, GradePalette palette);

}  // namespace OstrelKethra::Client::Models
