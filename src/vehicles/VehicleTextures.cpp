/*
 * Paints square pixel grids on the CPU from seeded lattice noise and hands them to the renderer as
 * mipmapped textures. The three public functions walk the texels row by row, ask Fbm for layered
 * noise at each texel's place between 0 and 1, and blend colours by it. Nothing is kept between
 * calls, so a texture depends only on its size, seed and grey levels.
 */
#include "vehicles/VehicleTextures.h"

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"
#include "shared/world/terrain/ValueNoise.h"

namespace OstrelKethra::Client::VehicleTextures {
namespace {

// Value noise that repeats after `period` cells. The point is never negative.
float Noise(Vector2 at, int period, int seed) {
    // Multiplied as unsigned, where a product too large wraps round; a signed one would be
    // undefined.
    const std::uint32_t key = static_cast<std::uint32_t>(seed) * 2147483647u;
    const int column = FloorToInt(at.X), row = FloorToInt(at.Y);
    const auto onRow = [&](int atRow) {
        // The remainder makes the last cell blend back into the first: with a period of 4, column
        // 3 runs towards column 0.
        return SmoothLerp(ValueNoise::LatticeHash(column % period, atRow % period, key),
                          ValueNoise::LatticeHash((column + 1) % period, atRow % period, key), at.X - column);
    };
    return SmoothLerp(onRow(row), onRow(row + 1), at.Y - row);
}

// Period and scale double together, so over coordinates from 0 to 1 each octave still ends on a
// whole cell. Dividing by the total weight, 0.9375 for four octaves, keeps the sum in the range of
// a single one.
float Fbm(Vector2 uv, int period, int octaves, int seed) {
    float sum = 0, totalWeight = 0, weight = 0.5f;
    for (int octave = 0; octave < octaves; ++octave, period *= 2, seed += 31, weight /= 2) {
        sum += weight * Noise(uv * period, period, seed);
        totalWeight += weight;
    }
    return sum / totalWeight;
}

template <typename Visit>
void ForEachTexel(int size, const Visit& visit) {
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) visit(Vector2(column, row) / size);
    }
}

TexturePtr NewTex(int size, const std::vector<Color32>& pixels, TextureFormat format = TextureFormat::Srgb8) {
    return Texture::Create({.Name = "Vehicle",
                            .Width = size,
                            .Height = size,
                            .Format = format,
                            .Mips = true,
                            .Filter = TextureFilter::Trilinear,
                            .Anisotropy = 4},
                           pixels);
}

}  // namespace

Maps PaintTexture(int size, int seed) {
    std::vector<Color32> albedo, mask;
    ForEachTexel(size, [&](Vector2 uv) {
        const float mottle = Fbm(uv, 4, 4, seed);
        const float streak = Fbm({uv.X, uv.Y / 4}, 32, 2, seed + 9);
        // The ramp is only 0.02 wide, so chips get a crisp edge.
        const float chipped = SmoothRamp(0.69f, 0.71f, 0.25f * mottle + 0.75f * Fbm(uv, 8, 4, seed + 5));
        // Multiplied by the chipping, so that rust shows only where paint is gone.
        const float rusted = chipped * SmoothRamp(0.45f, 0.65f, Fbm(uv, 16, 3, seed + 13));
        const float paint = 0.86f + 0.14f * mottle - 0.18f * Clamp01((streak - 0.55f) * 4);

        albedo.push_back(Color::Lerp(Color::Shade(Lerp(paint, 0.62f, chipped)), {0.42f, 0.24f, 0.14f}, rusted));
        const float smoothness = Lerp(Lerp(0.72f + 0.2f * mottle, 0.55f, chipped), 0.12f, rusted);
        // Red is bare metal without rust, and alpha is smoothness.
        mask.push_back(Color{chipped * (1 - rusted), 1 - 0.25f * Clamp01((streak - 0.5f) * 3), 0, smoothness});
    });
    return {NewTex(size, albedo), NewTex(size, mask, TextureFormat::Linear8)};
}

Maps NoiseTexture(int size, int seed, float darkest, float lightest) {
    std::vector<Color32> pixels;
    ForEachTexel(size,
                 [&](Vector2 uv) { pixels.push_back(Color::Shade(Lerp(darkest, lightest, Fbm(uv, 8, 4, seed)))); });
    return {NewTex(size, pixels)};
}

Maps RubberTexture(int size, int seed) {
    std::vector<Color32> pixels;
    ForEachTexel(size, [&](Vector2 uv) {
        // Mud covers at most half of the rubber's colour, and none of it where its noise is under
        // 0.55.
        const Color rubber = Color{0.055f, 0.055f, 0.058f} * (0.8f + 0.4f * Fbm(uv, 8, 3, seed));
        pixels.push_back(
            Color::Lerp(rubber, {0.32f, 0.27f, 0.21f}, Clamp01((Fbm(uv, 4, 3, seed + 3) - 0.55f) * 3) * 0.5f));
    });
    return {NewTex(size, pixels)};
}

}  // namespace OstrelKethra::Client::VehicleTextures
