/*
 * Paints the weapon textures on the CPU from repeating value noise, and keeps painting apart from
 * uploading. Hash feeds Value, Value feeds Fbm, and the painters turn these into a colour or
 * height for a point of the unit square, which Sampled evaluates over the whole grid. PaintSet
 * gathers the raw pixels without creating a texture, so it can run ahead on a worker; MakeTextures
 * takes the result and uploads it on the main thread.
 */
#include "weapons/art/WeaponTextures.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/MadeAhead.h"
#include "base/Math.h"
#include "platform/render/Texture.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client::WeaponArt {
namespace {

constexpr int Anisotropy = 4;

int Wrapped(int value, int period) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 with period
    // 128 gives -1, then 127. The period must be above 0.
    return (value % period + period) % period;
}

std::uint8_t Truncated(float level) {
    // The clamp comes first because converting a float outside the byte's range is undefined. The
    // fraction is dropped, so 0.5 becomes 127.
    return static_cast<std::uint8_t>(Clamp01(level) * 255.0f);
}

// Row by row, from the bottom.
template <typename Field>
auto Sampled(const Field& field) {
    std::vector<decltype(field(0.0f, 0.0f))> samples;
    samples.reserve(TextureSize * TextureSize);
    // Samples sit at 0, 1/128 and so on up to 127/128. The point 1 is left out because it equals 0
    // in a repeating field, and would double the edge.
    for (int row = 0; row < TextureSize; ++row) {
        for (int column = 0; column < TextureSize; ++column)
            samples.push_back(field(static_cast<float>(column) / TextureSize, static_cast<float>(row) / TextureSize));
    }
    return samples;
}

TexturePtr Upload(std::string name, TextureFormat format, const std::vector<Color32>& pixels) {
    return Texture::CreateForDrawing({.Name = std::move(name),
                                      .Width = TextureSize,
                                      .Height = TextureSize,
                                      .Format = format,
                                      .Mips = true,
                                      .Filter = TextureFilter::Trilinear,
                                      .Anisotropy = Anisotropy},
                                     pixels);
}

std::vector<Color32> GrayPixels(const HeightField& level) {
    return Sampled([&](float u, float v) {
        const std::uint8_t gray = Truncated(level(u, v));
        return Color32{gray, gray, gray};
    });
}

// 1 on a growth ring, falling to 0 between two.
float GrowthRing(float u, float v) {
    // The ring lies where the sum in brackets is whole, and the low point halfway between. The
    // absolute sine repeats with each whole step, so a factor of 9 gives nine rings along v and
    // lets the edges at 0 and 1 meet; the noise bends them.
    return 1 - std::abs(std::sin((9 * v + 2.2f * Fbm(u, v, 2, 3, 21)) * Pi));
}

Color32 WoodGrain(float u, float v) {
    // The sixth power narrows the rings to thin dark lines: 0.5 falls to about 0.016.
    const float stripes = std::pow(GrowthRing(u, v), 6.0f);
    const float knot = Value(64 * u, 16 * v, 64, 23) > 0.86f ? 0.15f : 0.0f;
    // At its darkest this is 1 - 0.45 - 0.15 - 0.12 = 0.28, so the colour cannot go negative.
    const float shade = 1 - 0.45f * stripes - knot - 0.12f * Fbm(u, v, 4, 2, 25);
    return Color(0.33f, 0.14f, 0.065f).ScaledRgb(shade);
}

Color32 RustOverSteel(float u, float v) {
    // Rust outweighs steel everywhere, but at least 22 percent of the steel shows through.
    const float cover = Lerp(0.56f, 0.78f, SmoothStep(Fbm(u, v, 3, 4, 31)));
    const Color steel = Color(0.42f, 0.42f, 0.41f).ScaledRgb(0.85f + 0.15f * Fbm(u, v, 8, 2, 33));
    const Color rust = Color(0.36f, 0.17f, 0.07f).ScaledRgb(0.7f + 0.3f * Fbm(u, v, 16, 2, 35));
    return Color::Lerp(steel, rust, cover);
}

Color32 SmoothnessMask(float u, float v) {
    // Only alpha varies, from 191 to 255; the other channels are full and leave their values to
    // the material.
    return {255, 255, 255, Truncated(0.75f + 0.25f * Fbm(u, v, 4, 3, 41))};
}

float Stipple(float u, float v) {
    return 0.7f * Value(32 * u, 32 * v, 32, 5) + 0.3f * Value(64 * u, 64 * v, 64, 6);
}

}  // namespace

float Hash(int x, int y, int seed) {
    // Unsigned arithmetic makes both the overflow and negative coordinates well defined, so a cell
    // gets the same number each time.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                         static_cast<std::uint32_t>(seed) * 2147483647u;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    // The 16 high bits are mixed into the 24 low ones, so the result is at most 16777215 and the
    // quotient at most 1. A float holds 24 bits exactly.
    return static_cast<float>((bits >> 16) ^ (bits & 0xFFFFFFu)) / 16777215.0f;
}

float Value(float x, float y, int period, int seed) {
    const int cellX = FloorToInt(x), cellY = FloorToInt(y);
    // Only the cell numbers wrap; the fraction below is taken from the unwrapped cell. With period
    // 4, x = 3.25 blends from cell 3 to cell 0, which is what joins the edges.
    const int left = Wrapped(cellX, period), right = (left + 1) % period;
    const int bottom = Wrapped(cellY, period), top = (bottom + 1) % period;
    const float across = SmoothStep(x - cellX), up = SmoothStep(y - cellY);
    return Lerp(Lerp(Hash(left, bottom, seed), Hash(right, bottom, seed), across),
                Lerp(Hash(left, top, seed), Hash(right, top, seed), across), up);
}

float Fbm(float u, float v, int basePeriod, int octaves, int seed) {
    float sum = 0, total = 0, amplitude = 0.5f;
    // Each octave scales the coordinates by its own period, so it repeats exactly once over the
    // unit square. The seed moves on so that octaves differ. Dividing by the sum of the weights,
    // 0.875 for three octaves, brings the result back to 0..1; there must be at least one octave.
    for (int octave = 0, period = basePeriod; octave < octaves; ++octave, period *= 2) {
        sum += amplitude * Value(period * u, period * v, period, seed + 17 * octave);
        total += amplitude;
        amplitude /= 2;
    }
    return sum / total;
}

namespace {

std::vector<Color32> NormalPixels(const HeightField& height, float strength) {
    // Heights are sampled once, as each is read by its four neighbours.
    const std::vector<float> heights = Sampled(height);
    const auto heightAt = [&](int column, int row) {
        return heights[Wrapped(row, TextureSize) * TextureSize + Wrapped(column, TextureSize)];
    };
    const bool xInRed = Settings::IsMobile();
    std::vector<Color32> pixels;
    pixels.reserve(heights.size());
    for (int row = 0; row < TextureSize; ++row) {
        for (int column = 0; column < TextureSize; ++column) {
            // The slope is the difference across two texels, not divided by their distance, so
            // another TextureSize would change how deep the relief looks. Neighbours wrap, so the
            // map tiles if the height does. With 0.4 on the left, 0.6 on the right and strength
            // 2.5, x is -0.5 before normalising and is stored as 70.
            const Vector3 normal = Vector3{-(heightAt(column + 1, row) - heightAt(column - 1, row)) * strength,
                                           -(heightAt(column, row + 1) - heightAt(column, row - 1)) * strength, 1}
                                       .Normalized();
            const Vector3 level = normal * 0.5f + Vector3::Uniform(0.5f);
            const std::uint8_t x = Truncated(level.X), y = Truncated(level.Y), z = Truncated(level.Z);
            pixels.push_back(xInRed ? Color32{x, y, z, 255} : Color32{255, y, z, x});
        }
    }
    return pixels;
}

// A picture painted, but not yet sent to the driver, which only the main thread may do.
struct Painted {
    std::string Name;
    TextureFormat Format = TextureFormat::Srgb8;
    std::vector<Color32> Pixels;

    TexturePtr ToTexture() const { return Upload(Name, Format, Pixels); }
    // No pixels means the picture was not painted at this quality. The null passes through
    // Textures to the materials, which then go without a bump.
    TexturePtr ToTextureIfAny() const { return Pixels.empty() ? nullptr : ToTexture(); }
};

struct PaintedSet {
    Painted Noise, Wear, Grain, Rust, Mask;
    Painted NoiseNormal, StippleNormal, GrainNormal;  // Empty at low quality.
};

PaintedSet PaintSet(bool hq) {
    PaintedSet set{
        .Noise = {"gun-noise", TextureFormat::Srgb8,
                  GrayPixels([](float u, float v) { return 0.9f + 0.1f * Fbm(u, v, 4, 4, 1); })},
        .Wear = {"gun-wear", TextureFormat::Srgb8,
                 GrayPixels([](float u, float v) { return 0.92f + 0.08f * Fbm(u, v, 2, 3, 9); })},
        .Grain = {"gun-grain", TextureFormat::Srgb8, Sampled(WoodGrain)},
        .Rust = {"gun-rust", TextureFormat::Srgb8, Sampled(RustOverSteel)},
        .Mask = {"gun-mask", TextureFormat::Linear8, Sampled(SmoothnessMask)},
    };
    // The three normal maps keep their empty pixel lists here.
    if (!hq) return set;
    set.NoiseNormal = {"gun-noise-n", TextureFormat::Linear8,
                       NormalPixels([](float u, float v) { return Fbm(u, v, 8, 3, 3); }, 2.5f)};
    set.StippleNormal = {"gun-stipple-n", TextureFormat::Linear8, NormalPixels(Stipple, 3.0f)};
    set.GrainNormal = {"gun-grain-n", TextureFormat::Linear8,
                       NormalPixels([](float u, float v) { return Square(Square(GrowthRing(u, v))); }, 1.2f)};
    return set;
}

MadeAhead<PaintedSet>& SetAhead(bool hq) {
    // One holder for each quality, so work begun for one is of no use to the other:
    // PaintTexturesAhead and MakeTextures must be given the same flag. The lambdas capture
    // nothing, and the plus turns them into plain function pointers.
    static MadeAhead<PaintedSet> high(+[] { return PaintSet(true); });
    static MadeAhead<PaintedSet> plain(+[] { return PaintSet(false); });
    return hq ? high : plain;
}

}  // namespace

TexturePtr ColorTexture(std::string name, const ColorField& color) {
    return Upload(std::move(name), TextureFormat::Srgb8, Sampled(color));
}

TexturePtr DataTexture(std::string name, const ColorField& value) {
    // Linear, so that the numbers are read as stored, without the conversion that sRGB colours
    // get.
    return Upload(std::move(name), TextureFormat::Linear8, Sampled(value));
}

TexturePtr NormalTexture(std::string name, const HeightField& height, float strength) {
    return Upload(std::move(name), TextureFormat::Linear8, NormalPixels(height, strength));
}

void PaintTexturesAhead(bool hq) {
    SetAhead(hq).Begin();
}

Textures MakeTextures(bool hq) {
    // The pixels live only in this local, so their memory is freed once the textures are uploaded.
    const PaintedSet painted = SetAhead(hq).Take();
    return {
        .Noise = painted.Noise.ToTexture(),
        .Wear = painted.Wear.ToTexture(),
        .Grain = painted.Grain.ToTexture(),
        .Rust = painted.Rust.ToTexture(),
        .Mask = painted.Mask.ToTexture(),
        .NoiseNormal = painted.NoiseNormal.ToTextureIfAny(),
        .StippleNormal = painted.StippleNormal.ToTextureIfAny(),
        .GrainNormal = painted.GrainNormal.ToTextureIfAny(),
    };
}

}  // namespace OstrelKethra::Client::WeaponArt
