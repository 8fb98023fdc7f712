/*
 * Computes the colour of any atlas pixel from noise and distance to the tile's centre. PixelAt
 * finds the pixel's tile and its place in it, leaves the rim clear and hands the rest to
 * PaintTile, which picks the painter. DecalTile gives the same tile's rectangle for drawing, so
 * both must number tiles alike: along the row first, then up.
 */
#include "effects/decals/DecalAtlas.h"

#include "effects/FxNoise.h"

namespace OstrelKethra::Client::DecalAtlas {
namespace {

using FxNoise::Fbm;
using FxNoise::Value;

constexpr float PaintedRadius = 0.97f;  // The clear rim keeps neighbouring tiles apart in the smaller mips.

struct TilePoint {
    Vector2 Uv;      // 0..1 across the tile.
    Vector2 Offset;  // -1..1 from its centre.
    float Radius = 0.0f;
};

// A dark pit with cracks, in a ragged rim and a haze of dust.
Color PaintHole(const TilePoint& point, int edgeSeed, int dustSeed) {
    const float angle = std::atan2(point.Offset.Y, point.Offset.X);
    // The noise is read along a circle, so the outline closes without a seam where the angle jumps
    // from pi to -pi. The offset of 5 keeps the coordinates positive.
    const float ragged = (Fbm(std::cos(angle) * 2.0f + 5.0f, std::sin(angle) * 2.0f + 5.0f, edgeSeed) - 0.5f) * 0.35f;
    // Seven cracks, since 3.5 turns of the sine have seven peaks in absolute value. The high power
    // thins them: 0.95 falls to about 0.13.
    const float rays = std::pow(std::abs(std::sin(3.5f * angle + 6.0f * ragged)), 40.0f);
    // With `ragged` at 0 the pit is full up to a radius of 0.104 and gone at 0.16.
    const float pit = Clamp01((0.4f * ragged + 0.16f - point.Radius) * 18.0f);
    const float core = Max(pit, Clamp01(0.85f - point.Radius) * rays * 0.8f);
    const float rim = Clamp01((ragged + 0.5f - point.Radius) * 6.0f) * 0.55f;
    const float mottle = Fbm(point.Uv.X * 9.0f, point.Uv.Y * 9.0f, dustSeed);
    const float dust = mottle * Clamp01((ragged + 0.92f - point.Radius) * 2.5f) * 0.35f;
    // The core darkens from 0.55 down to 0.06, and the strongest layer sets the opacity.
    return Color::Shade(0.55f - 0.49f * Clamp01(core), Clamp01(Max(core, rim, dust)));
}

// An oval pit, with pale fibres torn along the grain.
Color PaintWoodHole(const TilePoint& point) {
    const auto [x, y] = point.Offset;
    // The pit reaches about 0.18 along y but 0.14 along x.
    const float pit = Clamp01((0.15f - std::sqrt(1.2f * x * x + 0.7f * y * y)) * 16.0f);
    // Noise ten times finer across than along makes streaks that run with y.
    const float fibre = Value(30.0f * x, 3.0f * y, 41) > 0.55f ? 1.0f : 0.2f;
    const float grain = Clamp01(1.0f - 3.2f * std::abs(x)) * Clamp01((0.85f - std::abs(y)) * 3.0f) * fibre * 0.6f;
    const float shade = 0.95f - 0.87f * pit;
    return {shade, 0.92f * shade, 0.8f * shade, Clamp01(pit + grain)};
}

// A puncture with a bright lip, in a burn.
Color PaintMetalHole(const TilePoint& point) {
    const float pit = Clamp01((0.13f - point.Radius) * 22.0f);
    // Brightest at a radius of 0.22 and gone at 0.15 and 0.29.
    const float lip = Clamp01(1.0f - std::abs(point.Radius - 0.22f) / 0.07f);
    const float burn = Clamp01((0.55f - point.Radius) * 2.5f) * 0.45f;
    const float aroundPit = lip > 0.2f ? 0.7f * lip + 0.3f : 0.15f;
    return Color::Shade(pit > 0.5f ? 0.05f : aroundPit, Clamp01(Max(pit, 0.9f * lip, burn)));
}

Color PaintBlood(const TilePoint& point, int poolSeed, int spotSeed) {
    const float swell = Fbm(5.0f * point.Uv.X, 5.0f * point.Uv.Y, poolSeed);
    const float pool = Clamp01(((swell - 0.5f) * 0.6f + 0.45f - point.Radius) * 7.0f) * 0.95f;
    // Spots may fall outside the pool, as splashes, but stop at 0.9, short of the clear rim.
    const bool spot = Value(14.0f * point.Uv.X, 14.0f * point.Uv.Y, spotSeed) > 0.78f && point.Radius < 0.9f;
    return Color::Shade(0.75f + 0.25f * swell, Clamp01(pool + (spot ? 0.8f : 0.0f)));
}

Color PaintScuff(const TilePoint& point, int seed) {
    const float edge = (Fbm(6.0f * point.Uv.X, 6.0f * point.Uv.Y, seed) - 0.5f) * 0.7f + 0.6f;
    const float centre = Clamp01((0.12f - point.Radius) * 10.0f);
    return Color::Shade(0.35f, Clamp01(0.4f * centre + 0.6f * Clamp01((edge - point.Radius) * 3.0f)));
}

Color PaintTile(int tile, const TilePoint& point) {
    switch (tile) {
        // Each pair shares a painter and differs only in its seeds.
        case Hole: return PaintHole(point, 11, 14);
        case OtherHole: return PaintHole(point, 23, 26);
        case WoodHole: return PaintWoodHole(point);
        case MetalHole: return PaintMetalHole(point);
        case Blood: return PaintBlood(point, 61, 66);
        case OtherBlood: return PaintBlood(point, 77, 82);
        case Scuff: return PaintScuff(point, 91);
        default: return PaintScuff(point, 97);
    }
}

}  // namespace

Rect DecalTile(int tile) {
    // Tile 6 is column 2 of row 1, so its rectangle is {0.5, 0.5, 0.25, 0.5}.
    constexpr float Width = 1.0f / DecalCols, Height = 1.0f / DecalRows;
    const int column = tile % DecalCols, row = tile / DecalCols;
    return {static_cast<float>(column) * Width, static_cast<float>(row) * Height, Width, Height};
}

Color PixelAt(int column, int row) {
    // Half a pixel is added to sample at the pixel's middle: pixel 300 is 44 within its tile,
    // giving 44.5 / 128, about 0.348.
    const auto share = [](int pixel) { return (static_cast<float>(pixel % TileSize) + 0.5f) / TileSize; };
    const Vector2 uv{share(column), share(row)};
    const Vector2 offset = uv * 2.0f - Vector2::One;
    if (offset.Length() >= PaintedRadius) return Color::Clear;
    // The whole-number division has to come before the multiplication: row 192 and column 300 give
    // 1 * 4 + 2, tile 6.
    return PaintTile(row / TileSize * DecalCols + column / TileSize, {uv, offset, offset.Length()});
}

}  // namespace OstrelKethra::Client::DecalAtlas
