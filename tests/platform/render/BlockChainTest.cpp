/*
 * Packs one picture in two ways, whole and painted band by band, and expects the same bytes from
 * both. TexelAt gives a texel's colour from its place alone, so Picture and the band painter
 * produce the same image without sharing a buffer. Each case also counts the painter's calls,
 * which shows whether the bands were really used or the picture was painted in one go.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/BlockChain.h"

namespace OstrelKethra::Platform {
namespace {

// Texels that differ from their neighbours in every channel, so that a band packed or halved out of place shows.
Color32 TexelAt(int x, int y) {
    // Unsigned on purpose: the product wraps, where a signed int would overflow from x = 30 on.
    const std::uint32_t hash = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return {static_cast<std::uint8_t>(hash), static_cast<std::uint8_t>(hash >> 8), static_cast<std::uint8_t>(x * 7),
            static_cast<std::uint8_t>(128 + (hash >> 24) % 128)};
}

// Rows follow each other from row 0, the order that the painter's index below relies on.
std::vector<Color32> Picture(int width, int height) {
    std::vector<Color32> picture;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.push_back(TexelAt(x, y));
    return picture;
}

TEST(BlockChain, APicturePaintedInBandsPacksAsTheWholePictureDoes) {
    struct Case {
        const char* Name;
        BlockChainShape Shape;
        int BandRows;
    };
    const Case cases[] = {
        {"colour with every level", {.Width = 64, .Height = 48, .Levels = 7, .Srgb = true}, 8},
        {"alpha, one band", {.Width = 32, .Height = 32, .Levels = 6, .WithAlpha = true}, 32},
        {"normal map", {.Width = 16, .Height = 64, .Levels = 7, .WithAlpha = true, .NormalXInAlpha = true}, 16},
        {"largest level left out", {.Width = 32, .Height = 32, .Levels = 6, .FirstLevel = 1, .Srgb = true}, 4},
        {"no mips", {.Width = 24, .Height = 16, .Levels = 1}, 8},
        {"bands that do not fit, painted as one", {.Width = 32, .Height = 32, .Levels = 6}, 12},
        {"a row of blocks a band", {.Width = 16, .Height = 64, .Levels = 7, .WithAlpha = true}, 4},
        {"sides of no power of two", {.Width = 40, .Height = 24, .Levels = 6, .Srgb = true}, 4},
        {"only the smaller levels packed", {.Width = 64, .Height = 64, .Levels = 7, .FirstLevel = 2}, 16},
    };
    for (const Case& test : cases) {
        const BlockChainShape& shape = test.Shape;
        std::vector<int> bandsBegun;
        const PaintRows paint = [&](int firstRow, std::span<Color32> rows) {
            bandsBegun.push_back(firstRow);
            for (std::size_t texel = 0; texel < rows.size(); ++texel) {
                // Counts texels from the start of the whole picture, so a span may hold any number
                // of rows. With a width of 64, texel 70 of the band at row 8 is index 582: x = 6,
                // y = 9.
                const int index = firstRow * shape.Width + static_cast<int>(texel);
                rows[texel] = TexelAt(index % shape.Width, index / shape.Width);
            }
        };
        const std::vector<std::uint8_t> whole = BlockChain(Picture(shape.Width, shape.Height), shape);
        EXPECT_EQ(BlockChainOfBands(paint, test.BandRows, shape), whole) << test.Name;
        // Bands that do not fit mean one call for the whole picture: 32 rows in bands of 12 give
        // 1, not the 2 of the division.
        const int bands = FitsBands(test.BandRows, shape) ? shape.Height / test.BandRows : 1;
        EXPECT_EQ(static_cast<int>(bandsBegun.size()), bands) << test.Name;
    }
}

}  // namespace
}  // namespace OstrelKethra::Platform
