// Eyeballs and lids. They are a mesh of their own, so that a blink rewrites only a few hundred vertices.
#pragma once

#include "content/character/Looks.h"
#include "platform/render/MeshData.h"

namespace OstrelKethra::Client::CharacterArt {

// With the blend shape "blink".
MeshData BuildEyes(const Look& look);

}  // namespace OstrelKethra::Client::CharacterArt
