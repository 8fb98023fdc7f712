/*
 * Computes two small detail textures from height functions, one a plain weave and the other skin
 * with pores and creases. Both go through Bake, which first samples the whole height field, then
 * derives a normal at each pixel from its four neighbours and packs it with the height. The
 * randomness comes from a hash of whole coordinates and a fixed seed, so repeated calls give the
 * same pixels.
 */
#include "firstperson/arms/procedural/ArmTextures.h"

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client::ArmTextures {
namespace {

constexpr int Size = 128;
// 128 / 8 gives 16 threads each way. The number has to be even for over and under to go on
// alternating across the texture's edge.
constexpr int ThreadWidth = 8;
constexpr float ClothStrength = 3.2f;
constexpr float SkinStrength = 2.2f;

// 0..1.
float Hash(int x, int y, int seed) {
    auto bits = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                static_cast<std::uint32_t>(seed) * 1442695041u;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    return static_cast<float>((bits >> 16) ^ (bits & 0xFFFFFFu)) / 16777215.0f;
}

// Value noise at a pixel, with cells of `cellPixels`, repeating after `period` cells.
float Noise(int column, int row, float cellPixels, int period, int seed) {
    const float x = static_cast<float>(column) / cellPixels;
    const float y = static_cast<float>(row) / cellPixels;
    const auto corner = [&](int right, int up) {
        // The remainder makes the last cell blend into the first. With 16-pixel cells and a period
        // of 8, column 120 lies halfway between corners 7 and 0.
        return Hash((FloorToInt(x) + right) % period, (FloorToInt(y) + up) % period, seed);
    };
    const auto alongX = [&](int up) { return SmoothLerp(corner(0, up), corner(1, up), Frac(x)); };
    return SmoothLerp(alongX(0), alongX(1), Frac(y));
}

float ThreadProfile(float across) {
    // Reaches 1 in the middle and 0 at about 3% from either edge, which leaves a gap between
    // threads. Max keeps the root from a negative number beyond that.
    return std::sqrt(Max(0.0f, 1.0f - 1.15f * Square(2.0f * across - 1.0f)));
}

// Where two threads cross. The upper one arches over the lower.
float Crossing(float acrossUpper, float acrossLower) {
    // The upper thread is highest over the middle of the lower one and drops to 75% at its sides.
    return Max(ThreadProfile(acrossUpper) * (0.75f + 0.25f * std::sin(Pi * acrossLower)),
               0.55f * ThreadProfile(acrossLower));
}

float ClothHeight(int column, int row) {
    const int warp = column / ThreadWidth;
    const int weft = row / ThreadWidth;
    const float acrossWarp = Frac(static_cast<float>(column) / ThreadWidth);
    const float acrossWeft = Frac(static_cast<float>(row) / ThreadWidth);
    // The upper thread changes from square to square. Pixel (12, 3) is in warp 1 and weft 0, an
    // odd sum, so the weft is on top and the weave is about 0.96 high.
    const float weave = (warp + weft) % 2 == 0 ? Crossing(acrossWarp, acrossWeft) : Crossing(acrossWeft, acrossWarp);
    const float thickness = 0.85f + 0.3f * Hash(0, weft, 5) * Hash(warp, 0, 3);
    const float fuzz = 0.15f * (Noise(column, row, 2.0f, 64, 9) - 0.5f);
    return thickness * weave + fuzz;
}

float SkinHeight(int column, int row) {
    const float swell = 0.5f * Noise(column, row, 16.0f, 8, 1) + 0.3f * Noise(column, row, 6.0f, 21, 2);
    // Only noise above 0.68 makes a pore, so pores are scattered dots on otherwise unbroken skin.
    const float pores = 1.4f * Max(0.0f, Noise(column, row, 2.2f, 58, 4) - 0.68f);
    const float creases =
        0.04f * std::sin(0.55f * (12.0f * Noise(column, row, 10.0f, 13, 6) + static_cast<float>(column)));
    return swell - pores + creases;
}

TexturePtr Bake(std::string name, float (*heightAt)(int column, int row), float strength) {
    std::vector<float> heights(Size * Size);
    // Both height functions can leave 0..1, and toByte does not clamp, so it is done here.
    for (int i = 0; i < Size * Size; ++i) heights[i] = Clamp01(heightAt(i % Size, i / Size));
    const auto height = [&](int column, int row) {
        // Adding Size first lets column or row -1 wrap to 127.
        return heights[(row + Size) % Size * Size + (column + Size) % Size];
    };
    const auto toByte = [](float share) { return static_cast<std::uint8_t>(share * 255.0f); };

    std::vector<Color32> pixels;
    pixels.reserve(heights.size());
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column) {
            // Left minus right is positive where the surface falls to the right, so the normal
            // leans that way. For cloth, 0.6 on the left and 0.4 on the right give 0.64, a normal
            // x of 0.54 and a red of 196.
            const Vector2 downhill{height(column - 1, row) - height(column + 1, row),
                                   height(column, row - 1) - height(column, row + 1)};
            const Vector3 normal = Vector3(downhill * strength, 1.0f).Normalized();
            pixels.push_back(
                {toByte(normal.X * 0.5f + 0.5f), toByte(normal.Y * 0.5f + 0.5f), toByte(height(column, row)), 255});
        }
    }

    return Texture::CreateForDrawing({.Name = std::move(name),
                                      .Width = Size,
                                      .Height = Size,
                                      .Format = TextureFormat::Linear8,
                                      .Mips = true,
                                      .Filter = TextureFilter::Trilinear,
                                      .Anisotropy = 4},
                                     pixels);
}

}  // namespace

TexturePtr ClothTexture() {
    return Bake("Cloth detail", ClothHeight, ClothStrength);
}

TexturePtr SkinTexture() {
    return Bake("Skin detail", SkinHeight, SkinStrength);
}

}  // namespace OstrelKethra::Client::ArmTextures
