// The eight surfaces that part models share. Each is told as one function, from which its three maps are painted.

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "content/weapons/PartModels.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "weapons/art/WeaponTextures.h"

namespace OstrelKethra::Client::PartModels {
namespace {

using namespace WeaponArt;

constexpr float BumpStrength = 1.5f;

// What a surface is at one point. Height reaches the screen only through the normal map, so its
// differences matter and not its level; it may be negative, as in the chips of Paint.
struct Texel {
    Color Albedo;
    float Metallic;
    float Smoothness;
    float Height;
};

// Noise drawn out along u. It tiles because both of its periods are whole.
float Streaks(float u, float v, int seed) {
    return Value(4 * u, 64 * v, 4, seed);
}

Color Gray(float level) {
    return {level, level, level};
}

Texel Steel(float u, float v) {
    // One noise drives all three values, so brighter steel is also smoother and higher. At 0.5 it
    // gives a brightness of 0.95, a smoothness of 0.52 and a height of 0.05.
    const float patina = Fbm(u, v, 4, 3, 101);
    return {Color(0.44f, 0.45f, 0.47f).ScaledRgb(0.8f + 0.3f * patina), 0.7f, 0.42f + 0.2f * patina, 0.1f * patina};
}

Texel Rust(float u, float v) {
    // Below 0.35 the field leaves bare metal, above 0.6 full rust, which is not metallic and has a
    // smoothness of 0.15. The height takes the field itself, so the bumps run on across the bare
    // patches.
    const float field = Fbm(u, v, 6, 3, 111), scale = SmoothRamp(0.35f, 0.6f, field);
    return {Color::Lerp({0.34f, 0.32f, 0.31f}, {0.4f, 0.22f, 0.12f}, scale), 0.6f * (1 - scale), 0.45f - 0.3f * scale,
            0.5f * field};
}

// White, to take a tint, and chipped.
Texel Paint(float u, float v) {
    // The ramp is narrow, from 0.75 to 0.79, to give the chips a crisp edge. Inside them the paint
    // turns to sunken gray metal.
    const float field = Fbm(u, v, 8, 3, 121), chip = SmoothRamp(0.75f, 0.79f, field);
    return {Gray(Lerp(0.92f - 0.1f * field, 0.45f, chip)), 0.4f * chip, 0.45f - 0.15f * chip, -0.2f * chip};
}

Texel Wood(float u, float v) {
    // The absolute sine repeats with each whole step, so 6 gives six rings along v and no seam.
    // The noise only bends them.
    const float rings = std::abs(std::sin((6 * v + 1.4f * Fbm(u, v, 2, 2, 131)) * Pi));
    const float grain = 0.55f * rings + 0.45f * Value(8 * u, 64 * v, 8, 133);
    return {Color::Lerp({0.4f, 0.26f, 0.15f}, {0.58f, 0.41f, 0.25f}, grain), 0, 0.35f, 0.15f * grain};
}

Texel Rope(float u, float v) {
    // Both factors have to stay whole, or the slanting strands would break at the tile's edge.
    const float strand = std::abs(std::sin((20 * u + 12 * v) * Pi));
    return {Color(0.72f, 0.62f, 0.45f).ScaledRgb(0.6f + 0.4f * strand), 0, 0.1f, 0.6f * strand};
}

// 1 along the edge where one turn of a tape lies over the last.
float Overlap(float u, float v, int turns) {
    // Adding v makes the edge climb by one turn over the tile, as a wound tape does. It rises over
    // the last 15% of a turn and then drops at once: with 9 turns and u = 0.1, v = 0.05 gives
    // 0.95, on the ledge, and v = 0.2 gives 0.1, off it.
    return SmoothRamp(0.85f, 1, Frac(turns * u + v));
}

Texel Tape(float u, float v) {
    const float edge = Overlap(u, v, 9);
    return {Gray(0.14f + 0.05f * edge), 0, 0.42f, 0.25f * edge};
}

Texel Duct(float u, float v) {
    const float edge = Overlap(u, v, 4), creases = Fbm(u, v, 8, 2, 161);
    return {Gray(0.55f + 0.12f * creases - 0.14f * edge), 0.2f, 0.45f, 0.3f * edge + 0.3f * creases};
}

Texel Blade(float u, float v) {
    const float scratches = Streaks(u, v, 171);
    return {Color(0.7f, 0.71f, 0.73f).ScaledRgb(0.92f + 0.08f * scratches), 0.9f, 0.58f + 0.12f * scratches,
            0.03f * scratches};
}

using Surface = Texel (*)(float u, float v);
// Must keep the order of the material slots from DiySteel on, which the compiler can't check. An
// entry too few would leave a null function at the end.
constexpr std::array<Surface, Count - DiySteel> Surfaces{Steel, Rust, Paint, Wood, Rope, Tape, Duct, Blade};

// The three maps call the surface separately, so it has to depend on u and v alone for them to
// line up.
void RegisterMaps(std::string_view name, Surface surface) {
    const auto add = [name](const char* map, auto paint) {
        const std::string resource = fmt::format("{}/Tex/{}_{}", WeaponAnchors::DiyFolder, name, map);
        // The painter keeps its own copy of the name, because the string ends with this call.
        Resources::Register<Texture>(resource, [resource, paint] { return paint(resource); });
    };
    add("albedo", [surface](const std::string& resource) {
        return ColorTexture(resource, [surface](float u, float v) { return surface(u, v).Albedo; });
    });
    add("normal", [surface](const std::string& resource) {
        return NormalTexture(
            resource, [surface](float u, float v) { return surface(u, v).Height; }, BumpStrength);
    });
    add("mask", [surface](const std::string& resource) {
        return DataTexture(resource, [surface](float u, float v) {
            const Texel texel = surface(u, v);
            // Metallic goes in red and smoothness in alpha; green and blue stay at 1.
            return Color(texel.Metallic, 1, 1, texel.Smoothness);
        });
    });
}

}  // namespace

void RegisterTextures() {
    for (int slot = DiySteel; slot < Count; ++slot) RegisterMaps(DiyName(slot), Surfaces[slot - DiySteel]);
}

}  // namespace OstrelKethra::Client::PartModels
