/*
 * Bakes the map's marker icons from signed distances and draws them tinted and turned. The icon
 * frame runs from -1 to 1 with y up, and a distance is negative inside a shape. Shape combines the
 * primitives into a body and a detail cut into it, Bake turns the two into grey and alpha, and Get
 * keeps the finished texture for each glyph. Draw takes its texture from Get, so an icon costs its
 * baking once.
 */
#include "screens/map/MapIcons.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/Math.h"
#include "platform/gui/Gui.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client::MapIcons {
namespace {

constexpr float EdgeSharpness = 32.0f;  // Half the texture side: one pixel spans 1/32 of the icon frame.
// Indexed by glyph number, and its size also sets how many glyphs Get accepts, so a new glyph
// needs a name here.
constexpr std::array<std::string_view, 8> GlyphNames{"Arrow",     "Pin",  "Grave",  "Bag",
                                                     "Warehouse", "Ruin", "Museum", "Dot"};

// Outlines are flat lists of x, y pairs, closed from the last point back to the first.
constexpr std::array ArrowHead{0.0f, 0.82f, 0.6f, -0.66f, 0.0f, -0.32f, -0.6f, -0.66f};
constexpr std::array PinPoint{-0.42f, 0.0f, 0.42f, 0.0f, 0.0f, -0.84f};
// Three teeth, each upright on the left and sloping down to the right. Their base at 0.14 meets
// the top of the warehouse's box, -0.32 + 0.46.
constexpr std::array SawRoof{-0.8f, 0.14f, -0.8f, 0.5f,  -0.27f, 0.14f, -0.27f,
                             0.5f,  0.27f, 0.14f, 0.27f, 0.5f,   0.8f,  0.14f};
constexpr std::array BrokenWall{-0.8f, -0.7f, 0.8f, -0.7f, 0.8f,  0.1f,  0.45f, 0.45f,
                                0.3f,  0.0f,  0.0f, 0.6f,  -0.3f, 0.15f, -0.8f, 0.4f};
constexpr std::array Pediment{-0.85f, 0.28f, 0.0f, 0.8f, 0.85f, 0.28f};

float SharpBox(float x, float y, float cx, float cy, float hw, float hh) {
    return Box(x, y, cx, cy, hw, hh, 0.0f);
}

// The body joins a slab, a circle that rounds its top and a thin foot; the detail is an upright
// bar and a crossbar.
Distances GraveShape(float x, float y) {
    return {Min(SharpBox(x, y, 0.0f, -0.25f, 0.5f, 0.5f), Circle(x, y, 0.0f, 0.22f, 0.5f),
                SharpBox(x, y, 0.0f, -0.78f, 0.72f, 0.08f)),
            Min(SharpBox(x, y, 0.0f, 0.05f, 0.07f, 0.42f), SharpBox(x, y, 0.0f, 0.18f, 0.27f, 0.07f))};
}

Distances MuseumShape(float x, float y) {
    return {Min(Poly(x, y, Pediment), SharpBox(x, y, 0.0f, -0.3f, 0.75f, 0.5f)),
            Min(SharpBox(x, y, -0.4f, -0.3f, 0.08f, 0.34f), SharpBox(x, y, 0.0f, -0.3f, 0.08f, 0.34f),
                SharpBox(x, y, 0.4f, -0.3f, 0.08f, 0.34f))};
}

TexturePtr Bake(int glyph) {
    std::vector<Color32> pixels;
    pixels.reserve(N * N);
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) {
            // Samples at pixel centres: column 0 of 64 gives 0.5 / 64 * 2 - 1 = -0.984.
            const float x = (static_cast<float>(column) + 0.5f) / N * 2.0f - 1.0f;
            const float y = (static_cast<float>(row) + 0.5f) / N * 2.0f - 1.0f;
            const Distances d = Shape(glyph, x, y);
            // Opaque up to Outline beyond the body, with the edge softened over one pixel: half at
            // Outline itself, full half a pixel further in.
            const float alpha = Clamp01(0.5f - (d.Body - Outline) * EdgeSharpness);
            // White in the body, black in the rim around it and black again in the detail, where
            // the distance turns negative.
            const float grey = Clamp01(0.5f - d.Body * EdgeSharpness) * Clamp01(0.5f + d.Detail * EdgeSharpness);
            const auto g = static_cast<std::uint8_t>(255.0f * grey);
            pixels.push_back({g, g, g, static_cast<std::uint8_t>(255.0f * alpha)});
        }
    }
    // The first row of the pixels is the bottom of the texture, which is +y of the icon.
    return Texture::CreateForDrawing({.Name = "MapIcon " + std::string(GlyphNames[glyph]),
                                      .Width = N,
                                      .Height = N,
                                      .Mips = true,
                                      .Wrap = TextureWrap::Clamp,
                                      .Filter = TextureFilter::Trilinear},
                                     pixels);
}

}  // namespace

float Len(float x, float y) {
    return std::sqrt(x * x + y * y);
}

float Circle(float x, float y, float cx, float cy, float r) {
    return Len(x - cx, y - cy) - r;
}

// The half sizes include the rounding: the box is shrunk by r and the distance then reduced by r.
// The first term measures inside, the second outside. With hw 0.82, hh 0.42 and r 0.2, the point
// (1, 0) gives 0.38 - 0.2 = 0.18, its distance to the side.
float Box(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
    return Min(Max(qx, qy), 0.0f) + Len(Max(qx, 0.0f), Max(qy, 0.0f)) - r;
}

// Takes the distance to the nearest edge and flips the sign at each edge that a level ray from the
// point crosses, so an odd number of crossings means inside. The points may run either way round.
// A list without one full pair counts as infinitely far, which drops out of a Min.
float Poly(float x, float y, std::span<const float> vertices) {
    if (vertices.size() < 2) return MaxFloat;
    const std::size_t count = vertices.size() / 2;
    float distanceSq = MaxFloat;
    float sign = 1.0f;
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const float ix = vertices[2 * i], iy = vertices[2 * i + 1];
        const float ex = vertices[2 * j] - ix, ey = vertices[2 * j + 1] - iy;
        const float wx = x - ix, wy = y - iy;
        // The small term keeps two equal points in a row from dividing by zero.
        const float t = Clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey + 1e-9f));
        distanceSq = Min(distanceSq, Square(wx - ex * t) + Square(wy - ey * t));
        // One end is compared with >= and the other with <, so a ray through a shared vertex is
        // not counted for both edges of a side.
        const bool above = y >= iy, below = y<vertices[2 * j + 1], left = ex * wy> ey * wx;
        if ((above && below && left) || (!above && !below && !left)) sign = -sign;
    }
    return sign * std::sqrt(distanceSq);
}

// A line with round ends of radius r; when both ends are the same point it becomes a circle.
float Seg(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float dx = bx - ax, dy = by - ay;
    const float t = Clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy + 1e-9f));
    return Len(x - (ax + t * dx), y - (ay + t * dy)) - r;
}

// Min joins shapes into one, since the nearest surface counts. Numbers without a case of their own
// get the dot.
Distances Shape(int glyph, float x, float y) {
    switch (static_cast<MapGlyph>(glyph)) {
        case MapGlyph::Arrow: return {Poly(x, y, ArrowHead)};
        case MapGlyph::Pin:
            return {Min(Circle(x, y, 0.0f, 0.28f, 0.52f), Poly(x, y, PinPoint)), Circle(x, y, 0.0f, 0.28f, 0.2f)};
        case MapGlyph::Grave: return GraveShape(x, y);
        case MapGlyph::Bag:
            return {Box(x, y, 0.0f, 0.0f, 0.82f, 0.42f, 0.2f), SharpBox(x, y, -0.5f, 0.0f, 0.07f, 0.3f)};
        case MapGlyph::Warehouse:
            return {Min(SharpBox(x, y, 0.0f, -0.32f, 0.8f, 0.46f), Poly(x, y, SawRoof)),
                    SharpBox(x, y, 0.0f, -0.52f, 0.22f, 0.26f)};
        case MapGlyph::Ruin: return {Poly(x, y, BrokenWall), SharpBox(x, y, -0.3f, -0.35f, 0.16f, 0.2f)};
        case MapGlyph::Museum: return MuseumShape(x, y);
        default: return {Circle(x, y, 0.0f, 0.0f, 0.62f)};
    }
}

// Bakes a glyph on its first request and keeps it for the rest of the run. The cache owns the
// texture; a number out of range gives null.
const Texture* Get(int glyph) {
    static std::array<TexturePtr, GlyphNames.size()> textures;
    if (glyph < 0 || glyph >= static_cast<int>(textures.size())) return nullptr;
    if (!textures[glyph]) textures[glyph] = Bake(glyph);
    return textures[glyph].get();
}

void Draw(Vector2 centre, float size, MapGlyph glyph, Color tint, float angle) {
    if (!Gui::IsRepaint()) return;
    const Texture* texture = Get(static_cast<int>(glyph));
    if (!texture) return;
    // Has to stand before the rotation and the tint, both of which it undoes when Draw returns.
    const Gui::StateScope restore;
    if (angle != 0.0f) Gui::RotateAround(angle, centre);
    // Multiplied by the alpha already in force, so icons fade along with the screen they are drawn
    // on.
    Gui::SetTint(tint.WithAlpha(tint.A * Gui::Tint().A));
    Gui::DrawTexture(Rect::Centered(centre, size, size), *texture);
}

}  // namespace OstrelKethra::Client::MapIcons
