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

// One picture's halving, row by row; its loop's body holds only a pointer to it, so that handing it over to the
// workers allocates nothing.
struct Halving {
    std::span<const Color32> Picture;
    int Width, Height;
    bool Colour;
    std::span<Color32> Half;

    int HalfWidth() const { return Max(Width / 2, 1); }
    int HalfHeight() const { return Max(Height / 2, 1); }
    Color32 At(int x, int y) const {
        return Picture[static_cast<std::size_t>(Min(y, Height - 1)) * Width + Min(x, Width - 1)];
    }
    void Row(int row) const {
        for (int column = 0; column < HalfWidth(); ++column) {
            const int x = column * 2, y = row * 2;
            Half[static_cast<std::size_t>(row) * HalfWidth() + column] =
                Mean({At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1)}, Colour);
        }
    }
};

std::size_t HalvedSize(int width, int height) {
    return static_cast<std::size_t>(Max(width / 2, 1)) * Max(height / 2, 1);
}

}  // namespace

std::vector<Color32> HalvedPicture(std::span<const Color32> picture, int width, int height, bool colour) {
    std::vector<Color32> half(HalvedSize(width, height));
    const Halving halving{picture, width, height, colour, half};
    ParallelFor(halving.HalfHeight(), [&halving](int row) { halving.Row(row); });
    return half;
}

void HalvePicture(std::span<const Color32> picture, int width, int height, bool colour, std::vector<Color32>& half,
                  ParallelLoop& loop) {
    half.resize(HalvedSize(width, height));
    const Halving halving{picture, width, height, colour, half};
    const std::function<void(int)> body = [&halving](int row) { halving.Row(row); };
    loop.Run(halving.HalfHeight(), body);
}

}  // namespace OstrelKethra::Platform
