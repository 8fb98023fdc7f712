/*
 * Draws each glyph as a distance field, negative inside, and bakes it to a texture that is tinted
 * when drawn. Min joins parts, Max keeps what they share, and CutOut takes the second shape out of
 * the first. GlyphDistance picks the shape, GlyphTex bakes it on first use and keeps it in a
 * static array, and DrawGlyph asks for it at repaint.
 */
#include "screens/widgets/Glyphs.h"

#include <array>

#include "platform/gui/Gui.h"
#include "screens/widgets/MaskTexture.h"
#include "screens/widgets/ShapeProbe.h"

namespace OstrelKethra::Client {
namespace {

constexpr int TextureSide = 64;
constexpr size_t GlyphCount = static_cast<size_t>(Glyph::Count);

// Two circles make the lobes and straight edges the point below. Taking the absolute x mirrors one
// half onto the other. On the axis the wedge reaches zero at y -0.82, which is the heart's tip.
float Heart(const ShapeProbe& at) {
    const float side = std::abs(at.Point.X);
    const float y = at.Point.Y;
    const float wedge = Max(y - 0.35f, side - 0.78f, 1.05f * side - y - 0.82f);
    const float flanks = Max(0.93f * side + 0.36f * y - 0.62f, 1.3f * side - y - 0.86f) - 0.2f;
    return Min(at.Circle({-0.36f, 0.3f}, 0.42f), at.Circle({0.36f, 0.3f}, 0.42f), Max(wedge, flanks));
}

float Drumstick(const ShapeProbe& at) {
    const Vector2 turned = (at.Point - Vector2(-0.16f, 0.16f)) * 0.7071f;
    // An ellipse on the falling diagonal, with half-axes 0.66 along it and 0.48 across, whose
    // squares are the divisors. Multiplying by 0.48 turns the ratio back into a length, exact
    // along the short axis and approximate elsewhere.
    const float meat =
        (std::sqrt(Square(turned.X - turned.Y) / 0.4356f + Square(turned.X + turned.Y) / 0.2304f) - 1.0f) * 0.48f;
    return Min(meat, at.Capsule({0.2f, -0.2f}, {0.56f, -0.56f}, 0.12f), at.Circle({0.52f, -0.76f}, 0.15f),
               at.Circle({0.76f, -0.52f}, 0.15f));
}

// A ball with a cone on it that widens by `spread` downwards from its tip.
float Drop(const ShapeProbe& at, Vector2 centre, float radius, float tipY, float spread) {
    // The cone is cut off at the ball's centre height. For water, with its tip at 0.88 and a
    // spread of 0.58, the half-width at y 0.38 is 0.58 * 0.5 = 0.29.
    const auto [x, y] = at.Point;
    return Min(at.Circle(centre, radius), Max(y - tipY, std::abs(x - centre.X) - spread * (tipY - y), centre.Y - y));
}

float Helmet(const ShapeProbe& at) {
    // The cut removes the ball below y -0.1, leaving a dome whose flat edge lies within the brim.
    return Min(CutOut(at.Circle({0.0f, -0.05f}, 0.62f), at.Point.Y + 0.1f),
               at.Box({0.0f, -0.12f}, 0.78f, 0.08f, 0.05f));
}

float Vest(const ShapeProbe& at) {
    const float sleeves = Min(at.Box({-0.62f, 0.15f}, 0.2f, 0.4f, 0.1f), at.Box({0.62f, 0.15f}, 0.2f, 0.4f, 0.1f));
    return CutOut(Min(at.Box({0.0f, -0.1f}, 0.42f, 0.62f, 0.12f), sleeves), at.Circle({0.0f, 0.62f}, 0.2f));
}

float Trousers(const ShapeProbe& at) {
    return Min(at.Box({0.0f, 0.6f}, 0.5f, 0.2f, 0.06f), at.Box({-0.27f, -0.1f}, 0.22f, 0.78f, 0.08f),
               at.Box({0.27f, -0.1f}, 0.22f, 0.78f, 0.08f));
}

float Flame(const ShapeProbe& at) {
    // Shifting the sampled x leans the shape the other way: at the tip, y 0.92, it moves right by
    // 0.12 * 1.22, about 0.15. The hole uses the same probe, so it leans with the flame.
    const ShapeProbe leaning{{at.Point.X - 0.12f * (at.Point.Y + 0.3f), at.Point.Y}};
    return CutOut(Drop(leaning, {0.0f, -0.38f}, 0.5f, 0.92f, 0.42f), Drop(leaning, {0.02f, -0.5f}, 0.2f, 0.15f, 0.3f));
}

float Padlock(const ShapeProbe& at) {
    // The absolute value makes a ring out of the circle, 0.11 to either side of radius 0.38, and
    // the second term keeps the part above y 0.2.
    const float shackle = Max(std::abs(at.Circle({0.0f, 0.3f}, 0.38f)) - 0.11f, 0.2f - at.Point.Y);
    const float keyhole = Min(at.Circle({0.0f, -0.18f}, 0.12f), at.Box({0.0f, -0.38f}, 0.05f, 0.18f, 0.03f));
    return CutOut(Min(at.Box({0.0f, -0.28f}, 0.62f, 0.5f, 0.12f), shackle), keyhole);
}

float House(const ShapeProbe& at) {
    const float side = std::abs(at.Point.X);
    // The slopes meet at y 0.82 on the axis, and the eaves end at 0.92 to either side.
    const float roof = Max(0.82f * side + at.Point.Y - 0.82f, 0.02f - at.Point.Y, side - 0.92f);
    return CutOut(Min(roof, at.Box({0.0f, -0.38f}, 0.6f, 0.46f, 0.06f)), at.Box({0.0f, -0.56f}, 0.17f, 0.3f, 0.04f));
}

float CrackedTile(const ShapeProbe& at) {
    // Each piece starts where the one before it ends, so the crack has no breaks, and it runs past
    // the tile's edge at both ends to split it fully.
    const float crack =
        Min(at.Capsule({-0.1f, 0.85f}, {0.14f, 0.32f}, 0.09f), at.Capsule({0.14f, 0.32f}, {-0.16f, -0.18f}, 0.09f),
            at.Capsule({-0.16f, -0.18f}, {0.1f, -0.85f}, 0.09f));
    return CutOut(at.Box({}, 0.78f, 0.78f, 0.12f), crack);
}

float ForbiddenHammer(const ShapeProbe& at) {
    const float hammer =
        Min(at.Box({-0.05f, 0.3f}, 0.36f, 0.15f, 0.04f), at.Capsule({-0.05f, 0.2f}, {-0.05f, -0.5f}, 0.07f));
    // The slash ends at 0.58 each way, 0.82 from the centre, which is the middle of the ring's
    // stroke.
    return Min(hammer, std::abs(at.Circle({}, 0.82f)) - 0.1f, at.Capsule({-0.58f, 0.58f}, {0.58f, -0.58f}, 0.1f));
}

float Boot(const ShapeProbe& at) {
    return Min(at.Box({-0.18f, 0.22f}, 0.24f, 0.52f, 0.06f), at.Box({0.06f, -0.4f}, 0.5f, 0.17f, 0.14f));
}

float Glove(const ShapeProbe& at) {
    const float fingers =
        Min(at.Box({0.31f, 0.22f}, 0.07f, 0.28f, 0.07f), at.Box({-0.04f, 0.4f}, 0.075f, 0.42f, 0.07f),
            at.Box({0.14f, 0.36f}, 0.075f, 0.38f, 0.07f), at.Box({-0.22f, 0.32f}, 0.075f, 0.36f, 0.07f));
    const float thumb = at.Capsule({-0.3f, -0.3f}, {-0.62f, 0.02f}, 0.085f);
    return Min(at.Box({0.04f, -0.32f}, 0.36f, 0.36f, 0.14f), fingers, thumb);
}

}  // namespace

float GlyphDistance(Glyph glyph, Vector2 point) {
    const ShapeProbe at{point};
    switch (glyph) {
        case Glyph::Heart: return Heart(at);
        case Glyph::Food: return Drumstick(at);
        case Glyph::Water: return Drop(at, {0.0f, -0.25f}, 0.55f, 0.88f, 0.58f);
        case Glyph::Head: return Helmet(at);
        case Glyph::Body: return Vest(at);
        case Glyph::Legs: return Trousers(at);
        case Glyph::Flame: return Flame(at);
        case Glyph::Lock: return Padlock(at);
        case Glyph::House: return House(at);
        case Glyph::Crack: return CrackedTile(at);
        case Glyph::NoBuild: return ForbiddenHammer(at);
        case Glyph::Feet: return Boot(at);
        case Glyph::Hands: return Glove(at);
        // Outside at each point, which is what makes the texture for a value without a shape
        // clear.
        default: return 1.0f;
    }
}

const Texture& GlyphTex(Glyph glyph) {
    static std::array<TexturePtr, GlyphCount + 1> textures;  // The last is the clear one.
    // A negative value becomes a huge one in the cast, so Min sends it to the last slot as well.
    TexturePtr& texture = textures[Min(static_cast<size_t>(glyph), GlyphCount)];
    if (!texture) {
        texture = BakeSymbol("Glyph " + std::string(NameOf(glyph)), TextureSide,
                             [glyph](Vector2 point) { return GlyphDistance(glyph, point); });
    }
    return *texture;
}

void DrawGlyph(const Rect& rect, Glyph glyph, Color color) {
    // The texture is looked up behind this test, so layout and input events do not bake one.
    if (Gui::IsRepaint()) DrawSymbol(rect, GlyphTex(glyph), color);
}

}  // namespace OstrelKethra::Client
