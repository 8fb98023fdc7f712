// Roof geometry that other files need; the roofs that join their neighbours are declared in Models.h.
#pragma once

#include "meshes/builders/MeshBuilder.h"
#include "meshes/models/Palette.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Client::Models {

// The covering goes to SlotExtra and all else to SlotTrim; SlotMain stays empty.
MeshBuilder::ColorRule RoofSlots(GradePalette palette);

// RoofPitch, rising along +z, or RoofHip, rising along +x and +z.
void PitchedRoof(MeshBuilder& builder, StructureKind kind, GradePalette palette);

}  // namespace OstrelKethra::Client::Models
