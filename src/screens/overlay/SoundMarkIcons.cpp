/*
 * Describes each icon as a signed distance function and bakes it into a small grey texture.
 * Distance picks the shape for an icon, Make samples it at every pixel centre and turns the
 * distance into fill and outline, and Get keeps the results in a table indexed by the enum. In the
 * shapes, Min joins two parts and Max cuts one by the other.
 */
#include "screens/overlay/SoundMarkIcons.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace OstrelKethra::Client::SoundMarkIcons {
namespace {

using V = Vector2;

float Circle(V p, V c, float r) {
    return (p - c).Length() - r;
}

// Only an approximation: space is squeezed to a unit circle and scaled back by the shorter
// half-axis. With half-axes 0.19 and 0.34, a point 0.34 beyond the long end reads as 0.19, so the
// outline is wider there.
float Ellipse(V p, V c, float rx, float ry) {
    const V d = p - c;
    return Min(rx, ry) * (V(d.X / rx, d.Y / ry).Length() - 1.0f);
}

// The first term is the negative depth inside, the second the distance outside; one of them is
// zero at any point.
float Box(V p, V c, float hx, float hy) {
    const V q{std::abs(p.X - c.X) - hx, std::abs(p.Y - c.Y) - hy};
    return Min(Max(q.X, q.Y), 0.0f) + V(Max(q.X, 0.0f), Max(q.Y, 0.0f)).Length();
}

// A stroke of radius r0 at both ends and r1 in the middle, with h the nearest place along it from
// 0 to 1. The ends must differ, or the division is by zero.
float Taper(V p, V a, V b, float r0, float r1) {
    const V ab = b - a;
    const float h = Clamp01(V::Dot(p - a, ab) / V::Dot(ab, ab));
    return (p - (a + ab * h)).Length() - (r0 + (r1 - r0) * Clamp01(1.0f - std::abs(2.0f * h - 1.0f)));
}

float Segment(V p, V a, V b, float r) {
    return Taper(p, a, b, r, r);
}

// A ring of radius r and half-width w, cut by a diagonal: what stays is the lower right half, plus
// a sliver past the centre.
float Arc(V p, V c, float r, float w) {
    const V d = p - c;
    return Max(std::abs(d.Length() - r) - w, -0.7f * (d.X + d.Y) - 0.05f);
}

float Footprints(V p) {
    return Min(Min(Circle(p, {-0.30f, -0.40f}, 0.15f), Circle(p, {0.28f, 0.45f}, 0.15f)),
               Min(Ellipse(p, {-0.30f, 0.12f}, 0.19f, 0.34f), Ellipse(p, {0.28f, -0.16f}, 0.19f, 0.34f)));
}

float Burst(V p) {
    float d = Circle(p, {0.0f, 0.0f}, 0.28f);
    for (int k = 0; k < 8; ++k) {
        const float angle = static_cast<float>(k) * std::numbers::pi_v<float> / 4.0f;
        const V ray{std::cos(angle), std::sin(angle)};
        // Even rays run out to 0.86 and odd ones to 0.66, so long and short alternate.
        d = Min(d, Segment(p, ray * 0.4f, ray * (k % 2 == 0 ? 0.86f : 0.66f), 0.07f));
    }
    return d;
}

float Tools(V p) {
    return Min(Min(Box(p, {-0.58f, -0.45f}, 0.20f, 0.15f), Arc(p, {-0.33f, -0.38f}, 0.47f, 0.065f)),
               Min(Segment(p, {-0.56f, 0.66f}, {0.50f, -0.56f}, 0.075f),
                   Segment(p, {0.56f, 0.66f}, {-0.42f, -0.47f}, 0.075f)));
}

float Bricks(V p) {
    float d = 1e9f;
    for (int row = -1; row <= 1; ++row) {
        // The middle row moves by 0.39, half the 0.78 pitch, to stagger the joints.
        const float y = 0.46f * static_cast<float>(row), shift = row == 0 ? 0.39f : 0.0f;
        for (int k = -2; k <= 2; ++k)
            d = Min(d, Box(p, {0.78f * static_cast<float>(k) - 0.39f + shift, y}, 0.33f, 0.17f));
    }
    // Cuts the outer bricks off to give the wall straight sides at 0.84.
    return Max(d, std::abs(p.X) - 0.84f);
}

float Wheel(V p) {
    float d = Min(std::abs(p.Length() - 0.66f) - 0.11f, Circle(p, {0.0f, 0.0f}, 0.16f));
    for (int k = 0; k < 4; ++k) {
        const float angle = 0.4f + static_cast<float>(k) * std::numbers::pi_v<float> / 2.0f;
        d = Min(d, Segment(p, {0.0f, 0.0f}, V(std::cos(angle), std::sin(angle)) * 0.6f, 0.055f));
    }
    return d;
}

float Paw(V p) {
    float d = Min(Ellipse(p, {0.0f, 0.30f}, 0.36f, 0.27f),
                  Min(Circle(p, {-0.20f, 0.38f}, 0.20f), Circle(p, {0.20f, 0.38f}, 0.20f)));
    d = Min(d, Min(Ellipse(p, {-0.56f, -0.12f}, 0.13f, 0.17f), Ellipse(p, {0.56f, -0.12f}, 0.13f, 0.17f)));
    return Min(d, Min(Ellipse(p, {-0.21f, -0.46f}, 0.14f, 0.19f), Ellipse(p, {0.21f, -0.46f}, 0.14f, 0.19f)));
}

float Claw(V p) {
    return Min(Taper(p, {-0.06f, -0.80f}, {0.10f, 0.80f}, 0.035f, 0.115f),
               Min(Taper(p, {0.40f, -0.62f}, {0.54f, 0.66f}, 0.03f, 0.10f),
                   Taper(p, {-0.50f, -0.62f}, {-0.30f, 0.66f}, 0.03f, 0.10f)));
}

// A triangle pointing up, which is the direction of angle 0 when the mark is turned: the tip is at
// y = -0.32 and the base at 0.36, about 0.54 wide to each side.
float Arrow(V p) {
    return Max(Max(-0.62f - p.Y, p.Y - 0.36f), 1.25f * std::abs(p.X) - p.Y - 0.32f);
}

// In the order of the Icon enum; a new icon needs its size at the same place, or it gets 0.
constexpr std::array<int, static_cast<int>(Icon::Count)> Sizes{96, 96, 96, 96, 96, 128, 128, 48};

TexturePtr Make(Icon icon) {
    const int n = Sizes[static_cast<int>(icon)];
    // A pixel is 2 / n wide, so the 2.2 softens edges over slightly more than one pixel.
    const float pixel = 2.2f / static_cast<float>(n);
    // At least three pixels wide: 0.07 at 96 pixels, but 6 / 48 = 0.125 for the small arrow.
    const float band = Max(0.07f, 6.0f / static_cast<float>(n));
    std::vector<Color32> pixels;
    pixels.reserve(n * n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const float x = (static_cast<float>(j) + 0.5f) / static_cast<float>(n) * 2.0f - 1.0f;
            // The first row has y near 1, the icon's bottom, so rows are stored from the bottom
            // up.
            const float y = 1.0f - (static_cast<float>(i) + 0.5f) / static_cast<float>(n) * 2.0f;
            const float d = Distance(icon, {x, y});
            const float fill = Clamp01(0.5f - d / pixel);
            const float outline = 0.6f * Clamp01(0.5f - (d - band) / (2.5f * pixel));
            const float alpha = Max(fill, outline);
            const auto byte = [](float value) { return static_cast<std::uint8_t>(value * 255.0f); };
            // Grey is the share of the alpha that comes from the white fill. A fill of 0.3 under
            // an outline of 0.6 gives alpha 0.6 and half grey; the outline alone is black. The
            // test avoids 0 / 0 on clear pixels.
            const std::uint8_t grey = byte(alpha > 0.0f ? fill / alpha : 0.0f);
            pixels.push_back({grey, grey, grey, byte(alpha)});
        }
    }
    return Texture::CreateForDrawing({.Name = "SoundMark",
                                      .Width = n,
                                      .Height = n,
                                      .Mips = true,
                                      .Wrap = TextureWrap::Clamp,
                                      .Filter = TextureFilter::Trilinear},
                                     pixels);
}

}  // namespace

float Distance(Icon icon, Vector2 point) {
    switch (icon) {
        case Icon::Step: return Footprints(point);
        case Icon::Shot: return Burst(point);
        case Icon::Gather: return Tools(point);
        case Icon::Build: return Bricks(point);
        case Icon::Vehicle: return Wheel(point);
        case Icon::Paw: return Paw(point);
        case Icon::Claw: return Claw(point);
        default: return Arrow(point);
    }
}

const Texture& Get(Icon icon) {
    // The lambda runs once, on the first call. Icon::Count is only the size, and passing it to Get
    // would read past the table.
    static const std::array<TexturePtr, static_cast<int>(Icon::Count)> textures = [] {
        std::array<TexturePtr, static_cast<int>(Icon::Count)> made;
        for (int i = 0; i < static_cast<int>(Icon::Count); ++i) made[i] = Make(static_cast<Icon>(i));
        return made;
    }();
    return *textures[static_cast<int>(icon)];
}

}  // namespace OstrelKethra::Client::SoundMarkIcons
