// Textures of one colour whose alpha comes from a function over the square from -1 to 1, y upwards.
#pragma once

#include <functional>
#include <string>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

using MaskFunction = std::function<float(Vector2)>;

// `alphaAt` gives 0..255. The texture is clamped at its border.
TexturePtr BakeMask(TextureDesc desc, Color32 ink, const MaskFunction& alphaAt);

// A white, mipmapped symbol from its signed distance (negative inside), with an edge one texel wide.
TexturePtr BakeSymbol(std::string name, int side, const MaskFunction& distanceAt);

// Scaled to fit. The colour replaces the current tint, whose alpha still applies.
void DrawSymbol(const Rect& rect, const Texture& symbol, Color color);

}  // namespace OstrelKethra::Client
