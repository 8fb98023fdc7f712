// Turns an icon key into a small posed model, for the studio to photograph or the showcase to keep.
#pragma once

#include <string_view>

#include "icons/IconKeys.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::IconModels {

// A new root at the origin, which the caller owns; its meshes go with it. Null when the key has no model.
Node* Build(std::string_view key);

// Whether the key's model takes meshes from the model cache that may be made on any thread: for now only building
// pieces, the largest, and among the first screens' icons.
bool HasMeshesToMakeAhead(std::string_view key);
// Makes them, so that building the model later finds them made. Safe on the worker pool: it touches no scene.
void MakeMeshesAhead(std::string_view key);

}  // namespace OstrelKethra::Client::IconModels
