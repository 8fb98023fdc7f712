#include "platform/render/PictureMips.h"

#include <array>

#include "base/Math.h"
#include "base/Tasks.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int TexelsAveraged = 4;

// Both tables are read by compression still running on the pool while the process exits, so neither may have a
// destructor that frees what a worker reads.
const std::array<float, 256>& LinearLevels() {
    static const std::array<float, 256> levels = [] {
        std::array<float, 256> table{};
        for (int byte = 0; byte < 256; ++byte) table[byte] = GammaToLinear(static_cast<float>(byte) / 255.0f);
        return table;
    }();
    return levels;
}

// The sRGB byte of each of so many evenly spaced linear levels, fine enough to tell the darkest bytes apart.
constexpr int LinearSteps = 65535;

const std::array<std::uint8_t, LinearSteps + 1>& GammaBytes() {
    static const std::array<std::uint8_t, LinearSteps + 1> bytes = [] {
        std::array<std::uint8_t, LinearSteps + 1> table{};
        for (int step = 0; step <= LinearSteps; ++step) {
            table[step] = Color32::ToByte(LinearToGamma(static_cast<float>(step) / LinearSteps));
        }
        return table;
    }();
    return bytes;
}

std::uint8_t MeanByte(int sum) {
    return static_cast<std::uint8_t>((sum + TexelsAveraged / 2) / TexelsAveraged);
}

std::uint8_t MeanColourLevel(const std::array<Color32, TexelsAveraged>& texels, std::uint8_t Color32::*channel) {
    float linear = 0.0f;
    for (const Color32 texel : texels) linear += LinearLevels()[texel.*channel];
    return GammaBytes()[static_cast<std::size_t>(linear / TexelsAveraged * LinearSteps + 0.5f)];
}

Color32 Mean(const std::array<Color32, TexelsAveraged>& texels, bool colour) {
    const auto sum = [&](std::uint8_t Color32::*channel) {
        int total = 0;
        for (const Color32 texel : texels) total += texel.*channel;
        return total;
    };
    if (!colour)
        return {MeanByte(sum(&Color32::R)), MeanByte(sum(&Color32::G)), MeanByte(sum(&Color32::B)),
                MeanByte(sum(&Color32::A))};
    return {MeanColourLevel(texels, &Color32::R), MeanColourLevel(texels, &Color32::G),
            MeanColourLevel(texels, &Color32::B), MeanByte(sum(&Color32::A))};
}

}  // namespace

std::vector<Color32> HalvedPicture(std::span<const Color32> picture, int width, int height, bool colour) {
    const int halfWidth = Max(width / 2, 1), halfHeight = Max(height / 2, 1);
    std::vector<Color32> half(static_cast<std::size_t>(halfWidth) * halfHeight);
    const auto at = [&](int x, int y) {
        return picture[static_cast<std::size_t>(Min(y, height - 1)) * width + Min(x, width - 1)];
    };
    ParallelFor(halfHeight, [&](int row) {
        for (int column = 0; column < halfWidth; ++column) {
            const int x = column * 2, y = row * 2;
            half[static_cast<std::size_t>(row) * halfWidth + column] =
                Mean({at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)}, colour);
        }
    });
    return half;
}

}  // namespace OstrelKethra::Platform
