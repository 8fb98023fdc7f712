// The HUD's filled symbols: stats, armour slots and the cupboard's states.
#pragma once

#include "base/EnumNames.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

OSTREL_ENUM(Glyph, int, Heart, Food, Water, Head, Body, Legs, Flame, Lock, House, Crack, NoBuild, Feet, Hands, Count);

// Square and centred in the rectangle. Of the current tint only the alpha applies.
void DrawGlyph(const Rect& rect, Glyph glyph, Color color);

// White, made on first use; wholly clear for a value that is no glyph.
const Texture& GlyphTex(Glyph glyph);

// Over the square from -1 to 1, y upwards; negative inside.
float GlyphDistance(Glyph glyph, Vector2 point);

}  // namespace OstrelKethra::Client
