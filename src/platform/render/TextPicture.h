// The pictures that texts are drawn from, whether a sheet of glyphs or a few texts laid side by side: white ink whose
// alpha is how much of each pixel the glyphs cover. They are mipmapped, so that a text far off stays smooth, and
// clamped, so that no edge bleeds in from the far side.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Platform {

// Pixels that no glyph covers yet, row by row.
std::vector<Color32> BlankInk(int width, int height);
TexturePtr TextPicture(std::string name, int width, int height, std::span<const Color32> pixels);

}  // namespace OstrelKethra::Platform
