// Turns an icon key into a small posed model, for the studio to photograph or the showcase to keep.
#pragma once

#include <string_view>

#include "icons/IconKeys.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::IconModels {

// A new root at the origin, which the caller owns; its meshes go with it. Null when the key has no model.
Node* Build(std::string_view key);

// Whether the key's model has meshes that may be made on any thread: a building piece's, from the model cache, or an
// item's code-built shape (also for the few items whose art library model, when there is one, stands in for it).
bool HasMeshesToMakeAhead(std::string_view key);
// Makes them, for a key that the main thread has found to have them, so that building the model later finds them made.
// Safe on the worker pool: it touches no scene. Of the shapes, the last two made are kept.
void MakeMeshesAhead(std::string_view key);
// Drops the shapes made ahead.
void ForgetMeshesMadeAhead();

}  // namespace OstrelKethra::Client::IconModels
