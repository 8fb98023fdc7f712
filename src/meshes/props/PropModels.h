// Dresses deployables and loot props with models of the art library, scaled to their play size. Wherever `art` or the
// model is missing the answer is false and nothing is placed.
#pragma once

#include "meshes/art/ModelSpawn.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Client {

class ArtLibrary;

namespace PropModels {

// Null for a kind that is no prop.
const ModelEntry* Entry(StructureKind kind, const ArtLibrary* art);
bool Has(StructureKind kind, const ArtLibrary* art);
bool Build(Node* parent, StructureKind kind, const ArtLibrary* art);

// Stands a copy of the model on `foot`, scaled to `size` and turned about that point.
void Fit(const ModelEntry& entry, Node* parent, Vector3 size, Vector3 foot, float yawDegrees, ModelSpawn::Lods lods);

// The steel box for LargeBox, else the wooden one. Returns the hinge of its lid, or null.
Node* BuildChest(Node* parent, StructureKind kind, const ArtLibrary* art);
// `open` runs from 0, shut, to 1, ajar.
void SetLid(Node* hinge, StructureKind kind, float open);

// Swaps the "furnace_fire" materials below `models` for the library's embers, or back.
void SetLit(Node* models, bool lit, const ArtLibrary* art);

}  // namespace PropModels
}  // namespace OstrelKethra::Client
