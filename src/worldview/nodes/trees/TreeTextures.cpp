/*
 * Paints the bark and leaf textures in memory, texel by texel, and uploads them with mipmaps.
 * Birch bark takes two steps: BarkShade builds one field of light and dark, from which both the
 * colour and the normal map are painted, and the upload follows. PaintBirchBarkAhead can start the
 * first step early; BirchBark takes its result and does the second. The seeds are constants, so
 * the pictures depend on the order of the draws and not on the run.
 */
#include "worldview/nodes/trees/TreeTextures.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/MadeAhead.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"
#include "shared/world/SeededRandom.h"
#include "worldview/nodes/TexelHash.h"

namespace OstrelKethra::Client::TreeTextures {
namespace {

constexpr int BarkW = 256;
constexpr int BarkH = 512;
constexpr int BarkSeed = 77;
constexpr int Lenticels = 320;
constexpr int Scars = 7;
constexpr int Cracks = 14;
constexpr float BarkBump = 3;

constexpr int LeafSize = 128;
constexpr int LeafSeed = 19;
constexpr int Twigs = 5;
constexpr int Leaves = 70;
constexpr int LeafReach = 12;  // Texels from a leaf's centre.

float Hash(int x, int y, int seed) {
    return TexelHash(x, y, static_cast<std::uint32_t>(seed) * 982451653u);
}

int Wrap(int index, int period) {
    // A C++ remainder keeps the sign of the dividend, so the period is added once: -1 in 256 gives
    // 255.
    return (index % period + period) % period;
}

float Unit(SeededRandom& random) {
    return static_cast<float>(random.NextUnit());
}

// Value noise that repeats with the bark.
float TileNoise(int x, int y, int cellsX, int cellsY, int seed) {
    const float across = static_cast<float>(x) * cellsX / BarkW, along = static_cast<float>(y) * cellsY / BarkH;
    const int column = FloorToInt(across), row = FloorToInt(along);
    // Wrapping the cell indices makes the last cell blend into the first. With 2 cells across, x =
    // 255 lies at 1.99, in column 1, and its neighbour, column 2, wraps to 0.
    const auto onRow = [&](int atRow) {
        return SmoothLerp(Hash(Wrap(column, cellsX), Wrap(atRow, cellsY), seed),
                          Hash(Wrap(column + 1, cellsX), Wrap(atRow, cellsY), seed), across - column);
    };
    return SmoothLerp(onRow(row), onRow(row + 1), along - row);
}

// How light the birch's bark is, from 0 to 1, and so also how high.
class BarkShade {
public:
    BarkShade() {
        // The plain grain must fill the whole field first, in the row order that IndexOf expects,
        // as the marks then darken it in place. The marks share one random sequence, so changing
        // one kind moves those made after it.
        for (int y = 0; y < BarkH; ++y) {
            for (int x = 0; x < BarkW; ++x)
                _shade.push_back(0.9f + 0.06f * Hash(x, y, 1) + 0.04f * TileNoise(x, y, 2, 40, 11));
        }
        for (int i = 0; i < Lenticels; ++i) AddLenticel();
        for (int i = 0; i < Scars; ++i) AddScar();
        for (int i = 0; i < Cracks; ++i) AddCrack();
    }

    float At(int x, int y) const { return _shade[IndexOf(x, y)]; }

private:
    static int IndexOf(int x, int y) { return Wrap(y, BarkH) * BarkW + Wrap(x, BarkW); }

    // The minimum keeps overlapping marks from lightening each other. Marks may run off an edge,
    // since IndexOf wraps them to the other side.
    void Darken(int x, int y, float shade) { _shade[IndexOf(x, y)] = Min(At(x, y), shade); }

    // A dark dash round the trunk.
    void AddLenticel() {
        const int centreX = _random.NextBelow(BarkW), bottom = _random.NextBelow(BarkH);
        const int length = _random.NextBelow(30) + 6, thickness = _random.NextBelow(3) + 1;
        const float darkest = 0.3f * Unit(_random) + 0.12f;
        for (int dx = -length / 2; dx <= length / 2; ++dx) {
            // Full strength in the middle and a little over half at the ends: for a length of 20,
            // 1 at dx 0 and about 0.55 at dx 10.
            const float strength = (1 - std::abs(dx) / (length * 0.5f + 1)) * 0.5f + 0.5f;
            for (int dy = 0; dy < thickness; ++dy) Darken(centreX + dx, bottom + dy, Lerp(1, darkest, strength));
        }
    }

    // The chevron that a lost branch leaves.
    void AddScar() {
        const int centreX = _random.NextBelow(BarkW), centreY = _random.NextBelow(BarkH);
        const int halfWidth = _random.NextBelow(18) + 10, halfHeight = _random.NextBelow(7) + 3;
        for (int dx = -halfWidth; dx <= halfWidth; ++dx) {
            for (int dy = -2 * halfHeight; dy <= halfHeight; ++dy) {
                // An ellipse whose centre slides 0.45 towards lower dy for each texel sideways,
                // which bends it into a chevron. The reach is 1 on the rim, and the shade rises
                // with it, so the mark is darkest inside.
                const float reach = static_cast<float>(Square(dx)) / Square(halfWidth) +
                                    Square(std::abs(dx) * 0.45f + dy) / Square(halfHeight);
                const int x = Wrap(centreX + dx, BarkW), y = Wrap(centreY + dy, BarkH);
                if (reach <= 1) Darken(x, y, 0.35f * reach + 0.08f + 0.12f * Hash(x, y, 5));
            }
        }
    }

    void AddCrack() {
        const int centreX = _random.NextBelow(BarkW), bottom = _random.NextBelow(BarkH);
        const int length = _random.NextBelow(40) + 20;
        const float phase = 6 * Unit(_random);
        for (int dy = 0; dy < length; ++dy) {
            const int x = centreX + ToInt(2 * std::sin(phase + 0.2f * dy));
            // The sine fades the crack in and out: its first texel is left as it was, and halfway
            // the shade falls to 0.4.
            for (const int dx : {0, 1}) Darken(x + dx, bottom + dy, 1 - 0.6f * std::sin(Pi * dy / length));
        }
    }

    SeededRandom _random{BarkSeed};
    std::vector<float> _shade;
};

TexturePtr Upload(TextureDesc desc, const std::vector<Color32>& pixels) {
    desc.Mips = true;
    return Texture::CreateForDrawing(std::move(desc), pixels);
}

template <typename ColorAt>
std::vector<Color32> PaintBarkPixels(const ColorAt& colorAt) {
    std::vector<Color32> pixels;
    pixels.reserve(BarkW * BarkH);
    for (int y = 0; y < BarkH; ++y) {
        for (int x = 0; x < BarkW; ++x) pixels.push_back(colorAt(x, y));
    }
    return pixels;
}

TexturePtr UploadBark(std::string name, TextureFormat format, const std::vector<Color32>& pixels) {
    return Upload({.Name = std::move(name), .Width = BarkW, .Height = BarkH, .Format = format, .Anisotropy = 4},
                  pixels);
}

template <typename ColorAt>
TexturePtr PaintBark(std::string name, TextureFormat format, const ColorAt& colorAt) {
    return UploadBark(std::move(name), format, PaintBarkPixels(colorAt));
}

// The birch bark's picture: pale paper, darkened where the shade is low.
std::vector<Color32> BarkTexture(const BarkShade& shade) {
    return PaintBarkPixels([&](int x, int y) {
        const Color paper = Color::Lerp({0.86f, 0.86f, 0.84f}, {0.94f, 0.91f, 0.84f}, TileNoise(x, y, 3, 6, 23));
        // Maps a shade of 0.08, the darkest a scar can reach, to the dark colour, and 0.94 to full
        // paper.
        return Color::Lerp({0.12f, 0.10f, 0.08f}, paper, (shade.At(x, y) - 0.08f) / 0.86f);
    });
}

// The bark's normal map, with the shade taken as its height.
std::vector<Color32> NormalFromHeight(const BarkShade& height) {
    return PaintBarkPixels([&](int x, int y) {
        // Opposite neighbours give the slope, and At wraps, so the map joins at its edges. Level
        // bark packs to (0.5, 0.5, 1).
        const Vector2 fall{height.At(x - 1, y) - height.At(x + 1, y), height.At(x, y - 1) - height.At(x, y + 1)};
        const Vector3 packed = Vector3(fall * BarkBump, 1).Normalized() * 0.5f + Vector3::Uniform(0.5f);
        return Color{packed.X, packed.Y, packed.Z};
    });
}

// The birch bark's pixels, which only the main thread may send to the driver.
struct PaintedBark {
    std::vector<Color32> Albedo, Normal;
};

PaintedBark PaintBirchBark() {
    const BarkShade shade;
    return {BarkTexture(shade), NormalFromHeight(shade)};
}

MadeAhead<PaintedBark>& BirchBarkAhead() {
    // Built on the first call, so that PaintBirchBarkAhead and BirchBark share one object.
    static MadeAhead<PaintedBark> bark(PaintBirchBark);
    return bark;
}

void Plot(std::vector<Color32>& pixels, int x, int y, Color color) {
    // Leaves near the border can reach past it. Their outer texels are dropped, as an x out of
    // range would land in another row.
    if (x >= 0 && x < LeafSize && y >= 0 && y < LeafSize) pixels[y * LeafSize + x] = color;
}

void PaintTwig(std::vector<Color32>& pixels, float angle) {
    const Vector2 reach = Vector2{std::sin(angle) * 0.48f, std::cos(angle) * 0.85f} * LeafSize;
    // The longest reach is about 109 texels, so steps of 0.004 move less than half a texel each
    // and leave no gaps.
    for (float along = 0; along < 1; along += 0.004f) {
        Plot(pixels, ToInt(reach.X * along + 64), ToInt(reach.Y * along + 10.24f), {0.32f, 0.24f, 0.16f});
    }
}

void PaintLeaf(std::vector<Color32>& pixels, SeededRandom& random) {
    const int centreX = ToInt(112 * Unit(random) + 8), centreY = ToInt(110 * Unit(random) + 10);
    const Vector2 axis = Vector2::FromAngle(360 * Unit(random));
    // At most 12, which is what LeafReach allows for.
    const float halfLength = 5 * Unit(random) + 7;
    const Color green = Color::Lerp({0.42f, 0.62f, 0.18f}, {0.62f, 0.74f, 0.24f}, Unit(random));
    for (int dy = -LeafReach; dy <= LeafReach; ++dy) {
        for (int dx = -LeafReach; dx <= LeafReach; ++dx) {
            const Vector2 offset = Vector2(dx, dy) / halfLength;
            const float along = Vector2::Dot(axis, offset), across = Vector2::Cross(axis, offset) / 0.62f;
            // Beyond the ends the squared outline would grow again, so the length needs its own
            // test. At the middle the half-width is about 0.44 of the half-length, and the 0.35
            // term makes the leaf fuller behind the middle and slimmer towards the tip.
            if (std::abs(along) > 1 || Square(across) > 0.5f * Square((1 - Square(along)) * (1 - 0.35f * along)))
                continue;
            const float midrib = std::abs(across) < 0.06f ? 0.85f : 1, light = 0.15f * along + 0.85f;
            Plot(pixels, centreX + dx, centreY + dy, (green * Color{light, light, 1}).ScaledRgb(midrib));
        }
    }
}

}  // namespace

void PaintBirchBarkAhead() {
    BirchBarkAhead().Begin();
}

Bark BirchBark() {
    const PaintedBark painted = BirchBarkAhead().Take();
    // Colours are stored as sRGB, but normals are plain numbers and must stay linear.
    return {UploadBark("Birch bark", TextureFormat::Srgb8, painted.Albedo),
            UploadBark("Birch bark normal", TextureFormat::Linear8, painted.Normal)};
}

// Plates 32 texels wide and 80 tall, every other column shifted by half a plate.
TexturePtr PineBarkTexture() {
    return PaintBark("Pine bark", TextureFormat::Srgb8, [](int x, int y) {
        // Both gaps run from near 0 in the middle of a plate to 1 at its edge; the high powers
        // keep its face even and the grooves narrow.
        const float sideGap = std::pow(std::abs(x % 32 - 15.5f) / 15.5f, 4.0f);
        // x & 32 is set in every other column. At y = 0, x = 8 is on a plate's end, while x = 40
        // reads row 40, near the middle.
        const float endGap = std::pow(std::abs((x & 32 ? y + 40 : y) % 80 - 39.5f) / 39.5f, 6.0f);
        const float plate = Clamp01(1 - Max(sideGap, endGap)) * 0.75f + 0.25f;
        return Color{0.46f, 0.30f, 0.20f}.ScaledRgb((0.75f + 0.25f * Hash(x, y, 3) + 0.2f * Hash(x / 3, y / 5, 8)) *
                                                    plate);
    });
}

TexturePtr LeafTexture() {
    SeededRandom random(LeafSeed);
    std::vector<Color32> pixels(LeafSize * LeafSize);
    // Twigs come first, so that the leaves painted after them lie on top.
    for (int twig = 0; twig < Twigs; ++twig) PaintTwig(pixels, 0.6f * twig - 1.2f + 0.3f * Unit(random));
    for (int leaf = 0; leaf < Leaves; ++leaf) PaintLeaf(pixels, random);
    return Upload(
        {.Name = "Birch leaves", .Width = LeafSize, .Height = LeafSize, .Wrap = TextureWrap::Clamp, .Anisotropy = 2},
        pixels);
}

}  // namespace OstrelKethra::Client::TreeTextures
