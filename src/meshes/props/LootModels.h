// The world's loot containers and decor at their play size: barrels and crates from the art library, the rest built
// in code. A model stands on its parent's origin with its front towards +z.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class ArtLibrary;

namespace LootModels {

inline constexpr int PaintSlot = 0;
inline constexpr int MetalSlot = 1;
inline constexpr int PlainSlot = 2;

// False, with nothing placed, when the kind needs a model that `art` lacks. `art` may be null.
bool Build(Node* parent, StructureKind kind, const ArtLibrary* art, const MaterialPtr& lit);

// A new code-built mesh of the kind.
MeshPtr Make(StructureKind kind);
int SlotOf(Color32 color);

}  // namespace LootModels
}  // namespace OstrelKethra::Client
