/*
 * Paints one tiling fur texture pair on the CPU, a grey albedo and a normal map, and keeps it for
 * the whole run. Three layers of smoothed noise are summed into a height field, and both images
 * are then read from that field, so their hairs line up. The field has to be complete before the
 * second pass, since normals look at neighbouring pixels.
 */
#include <string>
#include <vector>

#include "creatures/animals/models/AnimalMeshes.h"
#include "platform/render/Texture.h"
#include "shared/world/terrain/GroundCover.h"

namespace OstrelKethra::Client::AnimalMeshes {
namespace {

constexpr int Size = 256;

// Its cells divide the texture, so it tiles.
struct Octave {
    int CellWidth, CellHeight;
    float Weight;
    int Salt;

    float At(int x, int y) const {
        // Blends the four hashed corners of the cell that holds the pixel, first across and then
        // up. The coordinates must not be negative, or the remainders would be too.
        const int column = x / CellWidth, row = y / CellHeight;
        const float across = static_cast<float>(x % CellWidth) / static_cast<float>(CellWidth);
        const float up = static_cast<float>(y % CellHeight) / static_cast<float>(CellHeight);
        const auto alongRow = [&](int at) { return SmoothLerp(Corner(column, at), Corner(column + 1, at), across); };
        return Weight * SmoothLerp(alongRow(row), alongRow(row + 1), up);
    }

    float Corner(int column, int row) const {
        // The remainders wrap the last cell to the first. Strands has 256 / 4 = 64 columns, so at
        // x 255 the right corner is column 64, which becomes 0 and matches the left edge. Salt
        // keeps layers from sharing a pattern.
        return GroundCover::Hash01(131 * Salt + 7 * (column % (Size / CellWidth)),
                                   13 * (row % (Size / CellHeight)) - 17 * Salt);
    }
};

// Tall cells draw hairs along v.
constexpr Octave Strands{4, 16, 0.55f, 1};
constexpr Octave FineHairs{2, 8, 0.25f, 2};
constexpr Octave Patches{32, 32, 0.35f, 3};

std::uint8_t Truncated(float level) {
    // The clamp comes before the cast because converting a float outside the target's range is
    // undefined in C++.
    return static_cast<std::uint8_t>(Clamp(level, 0.0f, 255.0f));
}

TexturePtr Upload(std::string name, TextureFormat format, const std::vector<Color32>& pixels) {
    return Texture::CreateForDrawing(
        {.Name = std::move(name), .Width = Size, .Height = Size, .Format = format, .Mips = true, .Anisotropy = 2},
        pixels);
}

Fur PaintFur() {
    std::vector<float> pile;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) pile.push_back(Strands.At(x, y) + FineHairs.At(x, y) + Patches.At(x, y) - 0.1f);
    }
    // Wraps coordinates from -Size upwards, so -1 reads pixel 255 and 256 reads 0, and the normals
    // tile as well. The index relies on the field being filled row by row.
    const auto pileAt = [&](int x, int y) { return pile[(y + Size) % Size * Size + (x + Size) % Size]; };

    std::vector<Color32> albedo, normals;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Heights above about 0.84 clip to white, as 80 * 0.8375 + 188 = 255.
            const std::uint8_t grey = Truncated(80.0f * pileAt(x, y) + 188.0f);
            albedo.emplace_back(grey, grey, grey);
            const Vector3 tilt{-2.2f * (pileAt(x + 1, y) - pileAt(x - 1, y)),
                               -0.8f * (pileAt(x, y + 1) - pileAt(x, y - 1)), 1.0f};
            // Moves each component from -1..1 to 0..255. A flat spot, 0, 0, 1, is stored as 127,
            // 127, 255.
            const Vector3 levels = (tilt.Normalized() + Vector3::One) * 127.5f;
            normals.emplace_back(Truncated(levels.X), Truncated(levels.Y), Truncated(levels.Z));
        }
    }
    return {Upload("fur-albedo", TextureFormat::Srgb8, albedo), Upload("fur-normal", TextureFormat::Linear8, normals)};
}

}  // namespace

const Fur& FurTextures() {
    // Painted on the first call, once even if threads race, and the reference stays valid until
    // the program exits.
    static const Fur fur = PaintFur();
    return fur;
}

}  // namespace OstrelKethra::Client::AnimalMeshes
