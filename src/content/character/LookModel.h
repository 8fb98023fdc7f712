// Makes a library entry of a look's meshes: the template with its bones, renderers and materials, and its measurements.
#pragma once

#include "avatar/driver/CharacterLibrary.h"
#include "content/character/LookMeshes.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Client::CharacterArt {

CharacterEntry BuildEntry(const Look& look, LookMeshes meshes, const TexturePtr& skinAtlas);

}  // namespace OstrelKethra::Client::CharacterArt
