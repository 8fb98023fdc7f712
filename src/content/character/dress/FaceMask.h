// The carved wooden mask that players wear, and the metal helmet's visor. Both are measured in head radii from the
// middle of the head.
#pragma once

#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CharacterArt {

// Adds the nodes "FaceMask" and "Visor". Whoever wears them supplies their materials.
void BuildFaceMaskModel(Node* root);

TexturePtr PaintFaceMask();

}  // namespace OstrelKethra::Client::CharacterArt
