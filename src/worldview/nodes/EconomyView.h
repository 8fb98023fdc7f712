// The ruins and the ponds as static scenery: one mesh for each material of a ruin, and a disc of still water.
#pragma once

#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Shared {
class HeightField;
struct PropPiece;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class ArtLibrary;
class Decor;
class MeshBuilder;

namespace EconomyView {

// `art` and `decor` may be null. Without `water` there are no ponds.
void Build(Node* parent, const HeightField& field, const ArtLibrary* art, const MaterialPtr& lit,
           const MaterialPtr& water, Decor* decor);

// The ruins' concrete pads in plan (x, z), with a margin: no grass grows there.
std::vector<Rect> PadRects(const HeightField& field);

// One piece of a ruin, in the world: a box, a striped bar or a wall of sandbags, by its material.
void AddPiece(MeshBuilder& builder, const PropPiece& piece, int ruinId);

}  // namespace EconomyView
}  // namespace OstrelKethra::Client
