// One texture of nails, creases, lips and brows for every look; it multiplies the colour of the skin. Each chart is a
// flat view of the reference figure's right side, and the left side mirrors it.
#pragma once

#include "content/character/body/MeshAssembler.h"

namespace OstrelKethra::Client::CharacterArt {

inline constexpr int SkinAtlasSize = 1024;
inline constexpr float PlainSkinLevel = 0.86f;  // In sRGB. It leaves room for what is paler than skin.

std::vector<Color32> PaintSkinAtlas();
Unwrapping UnwrapSkin(const BodySurface& surface);

}  // namespace OstrelKethra::Client::CharacterArt
