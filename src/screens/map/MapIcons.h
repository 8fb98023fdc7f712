// The marker icons of the map and the minimap, made in code from signed distances: white shapes with a dark outline
// and dark details, so that one texture takes any tint and any size and keeps a dark edge on any ground.
#pragma once

#include <span>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

enum class MapGlyph { Arrow, Pin, Grave, Bag, Warehouse, Ruin, Museum, Dot, Count };

namespace MapIcons {

inline constexpr int N = 64;             // Texture side, pixels.
inline constexpr float Outline = 0.16f;  // In the icon's own units, which span -1..1 with +y up.

struct Distances {
    float Body = 1.0f;    // Negative inside the silhouette.
    float Detail = 1.0f;  // Negative inside a dark detail.
};

// Null for a value outside the glyphs. Made on first request and kept.
const Texture* Get(int glyph);
Distances Shape(int glyph, float x, float y);

// Repaint only. The angle turns the icon clockwise on screen.
void Draw(Vector2 centre, float size, MapGlyph glyph, Color tint, float angle = 0.0f);

float Len(float x, float y);
float Circle(float x, float y, float cx, float cy, float r);
float Box(float x, float y, float cx, float cy, float hw, float hh, float r);
// Negative inside by the even-odd rule, whatever the winding; the list holds x0, y0, x1, y1, ...
float Poly(float x, float y, std::span<const float> vertices);
float Seg(float x, float y, float ax, float ay, float bx, float by, float r);

}  // namespace MapIcons
}  // namespace OstrelKethra::Client
