// Compressed pictures: what the blocks give back, and the mips made for them on the CPU.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/render/BlockEncoder.h"
#include "platform/render/PictureMips.h"

namespace OstrelKethra::Platform {
namespace {

int LargestDifference(Color32 a, Color32 b) {
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
}

std::vector<Color32> RoundTrip(const std::vector<Color32>& pixels, int width, int height, bool withAlpha) {
    return BlockEncoder::Decode(BlockEncoder::Encode(pixels, width, height, withAlpha), width, height, withAlpha);
}

TEST(BlockEncoderTest, ColoursThatTheEndsCanHoldComeBackExactly) {
    // Five bits of red and blue and six of green hold these; a block of two of them is the two ends.
    const Color32 cases[][2] = {{{255, 0, 0}, {0, 0, 255}},
                                {{0, 255, 0}, {0, 0, 0}},
                                {{132, 130, 66}, {132, 130, 66}},
                                {{255, 255, 255}, {8, 4, 8}}};
    for (const auto& [first, second] : cases) {
        std::vector<Color32> pixels(16, first);
        for (int texel = 8; texel < 16; ++texel) pixels[texel] = second;
        for (const bool withAlpha : {false, true}) {
            EXPECT_EQ(RoundTrip(pixels, 4, 4, withAlpha), pixels) << first.R << " " << second.R;
        }
    }
}

TEST(BlockEncoderTest, AGradientStaysCloseAndAnOpaquePictureNeverTurnsTransparent) {
    constexpr int Side = 32;
    std::vector<Color32> pixels;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const auto level = [](int value) { return static_cast<std::uint8_t>(value); };
            pixels.emplace_back(level(x * 8), level(255 - y * 8), level((x * 37 + y * 91) % 256));
        }
    }
    const std::vector<Color32> decoded = RoundTrip(pixels, Side, Side, false);
    int largest = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        largest = std::max(largest, LargestDifference(pixels[i], decoded[i]));
        ASSERT_EQ(decoded[i].A, 255) << "texel " << i;
    }
    // The blue channel's steps are noise within each block, which four colours on a line can only roughly follow.
    EXPECT_LE(largest, 64);
    int smooth = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        smooth = std::max({smooth, std::abs(pixels[i].R - decoded[i].R), std::abs(pixels[i].G - decoded[i].G)});
    }
    EXPECT_LE(smooth, 24);
}

TEST(BlockEncoderTest, AlphaKeepsEightEvenStepsAndItsEnds) {
    std::vector<Color32> pixels(16, Color32(132, 130, 66, 0));
    for (int texel = 0; texel < 16; ++texel) pixels[texel].A = static_cast<std::uint8_t>(36 * (texel % 8));
    EXPECT_EQ(RoundTrip(pixels, 4, 4, true), pixels);

    std::vector<Color32> edge(16, Color32(10, 200, 30, 255));
    edge[5].A = 0;
    EXPECT_EQ(RoundTrip(edge, 4, 4, true)[5].A, 0);
    EXPECT_EQ(RoundTrip(edge, 4, 4, true)[6].A, 255);
}

TEST(BlockEncoderTest, PicturesOfAnySizeFillTheirBlocksFromTheirEdges) {
    std::vector<Color32> pixels(6 * 5);
    for (int i = 0; i < 30; ++i) pixels[i] = i % 6 < 3 ? Color32(255, 0, 0) : Color32(0, 0, 255);
    EXPECT_EQ(BlockEncoder::Encode(pixels, 6, 5, false).size(), 4u * BlockEncoder::BlockBytes(false));
    EXPECT_EQ(RoundTrip(pixels, 6, 5, false), pixels);
    EXPECT_EQ(RoundTrip({Color32(0, 255, 0)}, 1, 1, true), std::vector<Color32>{Color32(0, 255, 0)});

    EXPECT_THROW(BlockEncoder::Encode(pixels, 6, 6, false), std::invalid_argument);
    EXPECT_THROW(BlockEncoder::Decode(std::vector<std::uint8_t>(8), 8, 8, false), std::invalid_argument);
}

TEST(PictureMipsTest, ColourHalvesInLinearLightAndDataAsItStands) {
    const std::vector<Color32> checks = {{0, 0, 0, 0}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}};
    // Half of full light is 188 in sRGB; alpha is never light.
    EXPECT_EQ(HalvedPicture(checks, 2, 2, true), std::vector<Color32>{Color32(188, 188, 188, 128)});
    EXPECT_EQ(HalvedPicture(checks, 2, 2, false), std::vector<Color32>{Color32(128, 128, 128, 128)});

    // An odd side drops its last column; a side of one stays one.
    const std::vector<Color32> row = {{100, 0, 0}, {200, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(HalvedPicture(row, 3, 1, false), std::vector<Color32>{Color32(150, 0, 0)});
}

}  // namespace
}  // namespace OstrelKethra::Platform
