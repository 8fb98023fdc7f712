/*
 * Builds strokes out of textured quads, with softness coming from a small alpha profile stretched
 * across each one. Curve samples Bez at even steps of t and joins the samples with quads, while
 * Dot is a single quad. Both go through Quad, which fixes how the profile lies on the corners.
 */
#include "screens/tech/TechRibbon.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/Math.h"
#include "platform/gui/Gui.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client::TechRibbon {
namespace {

constexpr int ProfileTexels = 16;

// White, opaque along the middle of the stroke and fading towards both edges.
const Texture& Profile() {
    // Made on the first call and shared by every stroke after it.
    static const TexturePtr texture = [] {
        std::vector<Color32> texels;
        for (int i = 0; i < ProfileTexels; ++i) {
            // Measured from texel centres, 0 in the middle and 1 at the edge. The outermost texel
            // has across = 0.9375 and alpha 41, the third from the edge 207, and the ones further
            // in are clamped to 255.
            const float across = std::abs(2.0f * (static_cast<float>(i) + 0.5f) / ProfileTexels - 1.0f);
            const float alpha = std::floor(255.0f * Clamp01(2.6f * (1.0f - across)));
            texels.push_back({255, 255, 255, static_cast<std::uint8_t>(alpha)});
        }
        return Texture::Create({.Name = "Tech line", .Width = 1, .Height = ProfileTexels, .Wrap = TextureWrap::Clamp},
                               texels);
    }();
    return *texture;
}

// Corners a to b and d to c must run across the stroke; in another order the fade would lie along
// it.
void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    Gui::DrawQuad({GuiPoint{a, color, {0.0f, 0.0f}}, GuiPoint{b, color, {0.0f, 1.0f}}, GuiPoint{c, color, {1.0f, 1.0f}},
                   GuiPoint{d, color, {1.0f, 0.0f}}},
                  &Profile());
}

}  // namespace

// The inner control points keep the height of their ends, which makes both ends level. From (0, 0)
// to (100, 40) they are (55, 0) and (45, 40), and t = 0.5 gives (50, 20).
Vector2 Bez(Vector2 a, Vector2 b, float t) {
    const float k = 0.55f * (b.X - a.X);
    const Vector2 p1{a.X + k, a.Y}, p2{b.X - k, b.Y};
    const float s = 1.0f - t;
    return a * (s * s * s) + p1 * (3.0f * s * s * t) + p2 * (3.0f * s * t * t) + b * (t * t * t);
}

void Curve(Vector2 a, Vector2 b, float width, Color color, float t0, float t1) {
    if (t0 >= t1) return;
    Vector2 previous = Bez(a, b, t0), previousNormal{};
    for (int i = 1; i <= Segments; ++i) {
        const Vector2 q = Bez(a, b, t0 + (t1 - t0) * static_cast<float>(i) / Segments);
        const Vector2 d = q - previous;
        // A step under a hundredth of a pixel has no dependable direction. previous stays put, so
        // the next quad spans the skipped piece.
        if (d.LengthSq() < 1e-4f) continue;
        const float length = d.Length();
        const Vector2 normal = length > 1e-5f ? Vector2{-d.Y, d.X} / length * (width / 2.0f) : Vector2{};
        // Averaging with the last normal softens the bend at a joint; the first quad has none
        // before it and uses its own.
        const Vector2 start = previousNormal == Vector2{} ? normal : (previousNormal + normal) * 0.5f;
        Quad(previous - start, previous + start, q + normal, q - normal, color);
        previous = q;
        previousNormal = normal;
    }
}

void Dot(Vector2 p, float size, Color color) {
    if (size <= 0.2f) return;
    Quad({p.X - size, p.Y - size / 2.0f}, {p.X - size, p.Y + size / 2.0f}, {p.X + size, p.Y + size / 2.0f},
         {p.X + size, p.Y - size / 2.0f}, color);
}

}  // namespace OstrelKethra::Client::TechRibbon
