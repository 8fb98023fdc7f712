// Turns an icon key into a small posed model, for the studio to photograph or the showcase to keep.
#pragma once

#include <string_view>

#include "icons/IconKeys.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::IconModels {

// A new root at the origin, which the caller owns; its meshes go with it. Null when the key has no model.
Node* Build(std::string_view key);

}  // namespace OstrelKethra::Client::IconModels
