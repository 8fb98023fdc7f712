// One shadow for a group of meshes that never move: the shadow passes draw the group in a single call, where they
// would draw each of its meshes, one per material. The same triangles cast the same shadow.
#pragma once

#include <span>
#include <string>

#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// Takes the shadows of those of `renderers` that cast one, and returns the new caster under `parent`; null when none
// cast a shadow.
MeshRenderer* AddShadowCaster(std::string name, Node* parent, std::span<MeshRenderer* const> renderers);

}  // namespace OstrelKethra::Client
