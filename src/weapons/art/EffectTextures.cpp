/*
 * Paints the three effect sprites in code, one function call per pixel, and uploads each the first
 * time it is asked for. The painters put the shape into alpha, and the noise seeds are fixed, so
 * the pictures come out the same on every run.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/Math.h"
#include "platform/render/Texture.h"
#include "weapons/art/WeaponArt.h"
#include "weapons/art/WeaponTextures.h"

namespace OstrelKethra::Client::WeaponArt {
namespace {

// `paint` gets each pixel's centre, from -1 to 1 across the sprite.
TexturePtr Sprite(std::string name, int size, Color32 (*paint)(Vector2)) {
    // At size 64 the centres run from 0.5 / 32 - 1 = -0.984 to 0.984, even about the middle.
    const float half = size / 2.0f;
    std::vector<Color32> pixels;
    pixels.reserve(size * size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column)
            pixels.push_back(paint({(column + 0.5f) / half - 1, (row + 0.5f) / half - 1}));
    }
    return Texture::CreateForDrawing(
        {.Name = std::move(name), .Width = size, .Height = size, .Mips = true, .Wrap = TextureWrap::Clamp}, pixels);
}

Color32 SoftDot(Vector2 point) {
    return {255, 255, 255, static_cast<std::uint8_t>(SmoothStep(1 - point.Length()) * 255)};
}

Color32 MuzzleFlash(Vector2 point) {
    const float radius = point.Length(), angle = std::atan2(point.Y, point.X);
    // The absolute cosine peaks four times per turn, and the sixth power thins the peaks into
    // petals.
    const float petals = std::pow(std::abs(std::cos(2 * angle + 0.3f)), 6.0f);
    // Lies between 0.35 and 0.95, so the rays end inside the sprite and the division below has no
    // zero divisor.
    const float reach = 0.35f + 0.6f * petals * (0.75f + 0.25f * std::sin(7 * angle));
    const float core = Clamp01(1 - 2.6f * radius), rays = Clamp01(1 - radius / reach);
    const float flicker = 0.55f + 0.45f * Value(6 * angle + 20, 8 * radius, 64, 51);
    const float heat = Clamp01(1.6f * core);
    return Color(1, 0.45f + 0.5f * heat, 0.1f + 0.65f * heat, Clamp01(1.2f * core + rays * flicker));
}

Color32 SmokePuff(Vector2 point) {
    const float billow = Fbm((point.X + 1) / 2, (point.Y + 1) / 2, 4, 4, 61);
    const float gray = 0.75f + 0.25f * billow;
    // With billow at 0.5 the puff ends at radius 0.84; with 0 it shrinks to 0.56, which makes the
    // edge ragged.
    const float density = Clamp01(1.6f * (1 - point.Length()) - 0.25f + 0.9f * (billow - 0.5f));
    return Color(gray, gray, gray, Square(density));
}

}  // namespace

const TexturePtr& Soft() {
    static const TexturePtr texture = Sprite("fx-soft", 64, SoftDot);
    return texture;
}

const TexturePtr& Flash() {
    static const TexturePtr texture = Sprite("fx-flash", 128, MuzzleFlash);
    return texture;
}

const TexturePtr& Smoke() {
    static const TexturePtr texture = Sprite("fx-smoke", 64, SmokePuff);
    return texture;
}

}  // namespace OstrelKethra::Client::WeaponArt
