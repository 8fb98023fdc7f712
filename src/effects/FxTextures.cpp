/*
 * Computes the effect sprites pixel by pixel on the CPU. Each accessor hands Paint a function from
 * column and row to colour and keeps the result in a local static, so later calls return the same
 * texture. The shard, drop and ring have their outline in the alpha, worked out from the distance
 * to the centre.
 */
#include "effects/FxTextures.h"

#include <functional>
#include <string>
#include <vector>

#include "effects/FxNoise.h"
#include "effects/decals/DecalAtlas.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client::FxTextures {
namespace {

constexpr int SpriteSize = 32;
constexpr int RingSize = 64;
constexpr int ShardFacets = 6;

TexturePtr Paint(std::string name, int width, int height, const std::function<Color(int column, int row)>& pixelAt) {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) pixels.emplace_back(pixelAt(column, row));
    }
    // Clamping keeps the filtering at one border from picking up colour from the opposite one.
    return Texture::CreateForDrawing(
        {.Name = std::move(name), .Width = width, .Height = height, .Mips = true, .Wrap = TextureWrap::Clamp}, pixels);
}

// -1..1 across a square texture.
Vector2 Centred(int column, int row, int size) {
    // Measured at pixel centres: of 32 pixels the first lies at -0.96875, the last at 0.96875 and
    // none at exactly 0.
    const Vector2 pixel{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
    return pixel * (2.0f / static_cast<float>(size)) - Vector2::One;
}

// Lit from the upper left.
Color ShardPixel(int column, int row) {
    const Vector2 point = Centred(column, row, SpriteSize);
    const float mottle = FxNoise::Value(static_cast<float>(column) * 0.4f, static_cast<float>(row) * 0.4f, 9);
    const float shade = Clamp01(0.6f * point.Y - 0.5f * point.X + 0.4f) * 0.3f + 0.7f + (mottle - 0.5f) * 0.25f;

    // The angle in sixths of a turn, -3..3. Its whole part picks a radius of 0.72..0.92 for the
    // facet, its fraction the place along it.
    const float facets = std::atan2(point.Y, point.X) / TwoPi * ShardFacets;
    const float corner = FxNoise::Hash(FloorToInt(facets + ShardFacets), 0, 5) * 0.2f + 0.72f;
    // Takes nothing off in the middle of a facet and 0.06 at its two ends.
    const float edge = corner - 0.12f * std::abs(Frac(facets) - 0.5f);
    return Color::Shade(shade, Clamp01((edge - point.Length()) * 12.0f));
}

Color DropPixel(int column, int row) {
    const Vector2 point = Centred(column, row, SpriteSize);
    // The highlight fades out about 0.29 from its centre. The outline is opaque up to a radius of
    // 0.725 and gone at 0.85.
    const float highlight = Clamp01(1.0f - 3.5f * Vector2::Distance(point, {-0.3f, 0.35f}));
    return Color::Shade((1.0f - point.Length()) * 0.25f + 0.75f + highlight * 0.9f,
                        Clamp01((0.85f - point.Length()) * 8.0f));
}

Color RingPixel(int column, int row) {
    const Vector2 point = Centred(column, row, RingSize);
    const float radius = point.Length();
    const float innerGlow = Clamp01(1.0f - radius) * 0.25f * Clamp01((radius - 0.3f) * 3.0f);
    // Peaks at a radius of 0.82 and is gone at 0.72 and 0.92; the noise along the angle then
    // scales it by 0.75 to 1.
    const float band = Clamp01(1.0f - std::abs(radius - 0.82f) / 0.1f);
    const float unevenness = FxNoise::Value(std::atan2(point.Y, point.X) * 5.0f, 0.0f, 3) * 0.25f + 0.75f;
    return Color::Shade(1.0f, Clamp01(innerGlow + band * unevenness));
}

}  // namespace

const TexturePtr& Shard() {
    static const TexturePtr texture = Paint("fx-shard", SpriteSize, SpriteSize, ShardPixel);
    return texture;
}

const TexturePtr& Drop() {
    static const TexturePtr texture = Paint("fx-drop", SpriteSize, SpriteSize, DropPixel);
    return texture;
}

const TexturePtr& Ring() {
    static const TexturePtr texture = Paint("fx-ring", RingSize, RingSize, RingPixel);
    return texture;
}

const TexturePtr& Decals() {
    using namespace DecalAtlas;
    static const TexturePtr texture = Paint("fx-decals", DecalCols * TileSize, DecalRows * TileSize, PixelAt);
    return texture;
}

}  // namespace OstrelKethra::Client::FxTextures
