/*
 * Paints textures on the CPU, calling a colour function once for each pixel. Shapes come from
 * bells, smooth ramps and seeded noise. Both stars turn light and halo into colour through
 * StarPixel, the gouge and the scuff share one ragged patch, and the crack takes the strongest of
 * its arms. Every shape fades to nothing before the border, so clamped sampling has no edge colour
 * to smear.
 */
#include "worldview/nodes/marks/MarkTextures.h"

#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"
#include "worldview/nodes/TexelHash.h"

namespace OstrelKethra::Client::MarkTextures {
namespace {

constexpr int StarSize = 128;
constexpr int TexSize = 64;
constexpr float CrackAngles[] = {0.3f, 1.5f, 2.6f, 3.9f, 5.1f};

struct Pixel {
    int X;
    int Y;
    Vector2 At;  // From -1 to 1 across the texture.
};

template <typename ColorAt>
TexturePtr Paint(std::string name, int size, const ColorAt& colorAt) {
    std::vector<Color32> pixels;
    pixels.reserve(size * size);
    for (int y = 0; y < size; ++y) {
        // Adding a half samples pixel centres. At size 64 the first column lies at -0.984 and the
        // last at 0.984, so the picture is symmetrical about 0.
        for (int x = 0; x < size; ++x)
            pixels.push_back(colorAt(Pixel{x, y, Vector2{x + 0.5f, y + 0.5f} / size * 2 - Vector2::One}));
    }
    return Texture::CreateForDrawing({.Name = std::move(name),
                                      .Width = size,
                                      .Height = size,
                                      .Mips = true,
                                      .Wrap = TextureWrap::Clamp,
                                      .Filter = TextureFilter::Trilinear,
                                      .Anisotropy = 2},
                                     pixels);
}

float Noise(int x, int y, int seed) {
    // The product is taken in unsigned arithmetic, where overflow wraps; with signed integers it
    // would be undefined.
    return TexelHash(x, y, static_cast<std::uint32_t>(seed) * 2147483647u);
}

float Bell(float distance, float width) {
    // This is 1 at the centre, about 0.37 at one width and about 0.02 at two.
    return std::exp(-Square(distance / width));
}

// 1 up to the first edge, 0 from the second.
float FadeOut(float fromEdge, float toEdge, float value) {
    return 1 - SmoothRamp(fromEdge, toEdge, value);
}

// Four rays that thin and fade towards their tips.
float Rays(Vector2 at, float length, float width) {
    const auto ray = [&](float along, float across) {
        const float left = 1 - std::abs(along) / length;
        // The test also keeps a negative base out of the powers, which would give NaN. The added
        // 0.003 keeps the width above zero at the tip. Halfway along a ray of length 1 and width
        // 0.07, the brightness is 0.57 and the width about 0.025.
        return left <= 0 ? 0 : std::pow(left, 0.8f) * Bell(across, width * std::pow(left, 1.7f) + 0.003f);
    };
    return Max(ray(at.X, at.Y), ray(at.Y, at.X));
}

Color StarPixel(Vector2 at, float light, float halo) {
    const float border = FadeOut(0.9f, 1, Max(std::abs(at.X), std::abs(at.Y)));
    const float white = border * Clamp01(light);
    // Light alone gets an alpha of just 0.55. With premultiplied blending, full white is then
    // added while 45 % of the background stays, so the star seems to shine. Halo without light has
    // alpha but no colour, and so darkens what is behind it.
    return Color::Shade(white, Max(border * Clamp01(halo), 0.55f * white));
}

// A ragged patch, light in the middle and dark at the rim.
Color ScarPixel(const Pixel& pixel, int seed, Color light, Color dark, float brightness) {
    const float angle = std::atan2(pixel.At.Y, pixel.At.X), radius = pixel.At.Length();
    // Whole multiples of the angle make the outline close smoothly where atan2 jumps from pi to
    // -pi. The sines keep it between 0.52 and 0.92, before the small noise term.
    const float outline = 0.72f + 0.12f * std::sin(3 * angle + 1.3f) + 0.08f * std::sin(7 * angle + 0.4f) +
                          0.06f * (Noise(pixel.X, pixel.Y, seed) - 0.5f);
    // For an outline of 0.72, the colour darkens from radius 0.36 to 0.64, and the alpha falls
    // from 0.62 to 0.72, so the rim is almost fully dark before it fades.
    const Color color = Color::Lerp(light, dark, SmoothRamp(outline / 2, outline - 0.08f, radius)) * brightness;
    return color.WithAlpha(0.95f * FadeOut(outline - 0.1f, outline, radius));
}

// How much one of the crack's arms, or its branch, covers a point.
float CrackArm(Vector2 at, int arm) {
    const Vector2 direction = Vector2::FromAngle(CrackAngles[arm] * RadToDeg);
    const float along = Vector2::Dot(direction, at);
    // An arm is a half line from the middle, so points behind it get nothing.
    if (along < 0) return 0;
    const float width = 0.05f * FadeOut(0.2f, 0.95f, along) + 0.008f;
    // The sideways wave grows with the distance along the arm, so all arms still meet in the
    // middle. The arm's number shifts the wave, which gives each its own bends.
    const float across = std::abs(Vector2::Cross(direction, at) - 0.08f * along * std::sin(2 * arm + 8 * along));
    const float cover = FadeOut(0.8f, 0.97f, along) * FadeOut(0.4f * width, width, across);

    constexpr float BranchLength = 0.35f;
    // The branch leaves the arm's straight axis at 0.45 and turns by 0.6 radians, about 34
    // degrees, to alternate sides from arm to arm.
    const Vector2 branch = direction.Rotated((arm % 2 == 0 ? 0.6f : -0.6f) * RadToDeg),
                  fromFork = at - direction * 0.45f;
    const float alongBranch = Vector2::Dot(branch, fromFork);
    if (alongBranch <= 0 || alongBranch >= BranchLength) return cover;
    return Max(cover,
               (1 - alongBranch / BranchLength) * FadeOut(0.006f, 0.02f, std::abs(Vector2::Cross(branch, fromFork))));
}

}  // namespace

TexturePtr Star() {
    constexpr float RayWidth = 0.07f;
    return Paint("Weak spot star", StarSize, [](const Pixel& pixel) {
        const float radius = pixel.At.Length();
        // The sum reaches 2.32 in the middle and is clamped later, which gives a solid white core.
        // The halo's rays are 2.6 times as wide as the light's.
        return StarPixel(pixel.At, Bell(radius, 0.09f) + 0.32f * Bell(radius, 0.3f) + Rays(pixel.At, 1, RayWidth),
                         0.28f * Bell(radius, 0.24f) + 0.3f * Rays(pixel.At, 1, 2.6f * RayWidth));
    });
}

TexturePtr Twinkle() {
    return Paint("Weak spot twinkle", StarSize, [](const Pixel& pixel) {
        return StarPixel(pixel.At, Bell(pixel.At.Length(), 0.06f) + Rays(pixel.At, 0.8f, 0.04f), 0);
    });
}

TexturePtr BarkGouge() {
    return Paint("Bark gouge", TexSize, [](const Pixel& pixel) {
        // Noise with a fixed x gives one value per row, so the grain runs in unbroken horizontal
        // streaks.
        const float grain = std::sin(40 * pixel.At.Y + 3 * Noise(0, pixel.Y, 2));
        return ScarPixel(pixel, 5, {0.86f, 0.72f, 0.5f}, {0.24f, 0.15f, 0.08f}, 0.85f + 0.15f * grain);
    });
}

TexturePtr StoneScuff() {
    return Paint("Stone scuff", TexSize, [](const Pixel& pixel) {
        // Integer division makes each block of 3 by 3 pixels share one value, for coarse blotches.
        const float blotch = Noise(pixel.X / 3, pixel.Y / 3, 11);
        return ScarPixel(pixel, 9, {0.8f, 0.79f, 0.76f}, {0.42f, 0.41f, 0.39f}, 0.8f + 0.2f * blotch);
    });
}

TexturePtr RockCrack() {
    return Paint("Rock crack", TexSize, [](const Pixel& pixel) {
        float cover = 0;
        for (int arm = 0; arm < std::ssize(CrackAngles); ++arm) cover = Max(cover, CrackArm(pixel.At, arm));
        return (Color{0.12f, 0.11f, 0.1f} * (0.8f + 0.2f * Noise(pixel.X, pixel.Y, 13))).WithAlpha(0.9f * cover);
    });
}

}  // namespace OstrelKethra::Client::MarkTextures
