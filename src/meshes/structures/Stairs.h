// The geometry of the stair pieces.
#pragma once

#include <span>

#include "meshes/builders/MeshBuilder.h"
#include "meshes/models/Palette.h"
#include "shared/world/building/StairShape.h"

namespace OstrelKethra::Client::Models {

// An open flight with handrails that climbs one storey towards +z.
void WoodenStairs(MeshBuilder& builder, Color32 board, Color32 beam);

// Solid steps, given in climbing order, each with a nosing strip on the edge that one steps onto.
void ShapedStairs(MeshBuilder& builder, std::span<const StairBox> steps, GradePalette palette);

}  // namespace OstrelKethra::Client::Models
