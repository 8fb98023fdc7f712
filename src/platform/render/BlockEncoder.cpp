/*
 * Packs pictures into fixed-size blocks in the BC1 layout, or BC3 with alpha, and unpacks them
 * again. Encode gathers each square of texels, writes its alpha block if wanted, then its colour
 * block. For colour, MainAxis finds the line along which the colours spread, and FitEnds tries a
 * pair of ends on it and reports the error, so that EncodeColour can keep the better of two tries.
 * Decode reverses this with palettes built from the stored ends. The index orders in the two
 * halves must stay in step, or texels come back with the wrong shades.
 */
#include "platform/render/BlockEncoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "base/Math.h"
#include "base/Tasks.h"
#include "platform/math/Vector3.h"

namespace OstrelKethra::Platform::BlockEncoder {
namespace {

constexpr int Texels = BlockSide * BlockSide;
constexpr int ColourBytes = 8;
constexpr int AlphaBytes = 8;
constexpr int AxisSteps = 4;  // Turns the first guess onto the main axis of a block's colours.
// How far the ends may be drawn in from the outermost colours, towards the thirds between them.
constexpr float EndInset = 1.0f / 16.0f;
constexpr int AlphaSteps = 7;  // Between the two end values of an alpha block.

using Block = std::array<Color32, Texels>;
using Colours = std::array<Vector3, Texels>;  // 0..255 a channel.

// Rounds up, so a partly filled block counts as whole: with a side of 4, 5 texels need 2 blocks.
int BlocksAlong(int texels) {
    return (texels + BlockSide - 1) / BlockSide;
}

// Beyond the right and bottom edges the last column and row are repeated, so padding brings no new
// colours into the fit. A 1 x 1 picture fills its block with one colour.
Block Gather(std::span<const Color32> pixels, int width, int height, int column, int row) {
    Block block;
    for (int y = 0; y < BlockSide; ++y) {
        const int sourceRow = Min(row * BlockSide + y, height - 1);
        for (int x = 0; x < BlockSide; ++x) {
            const int sourceColumn = Min(column * BlockSide + x, width - 1);
            block[y * BlockSide + x] = pixels[static_cast<std::size_t>(sourceRow) * width + sourceColumn];
        }
    }
    return block;
}

// Colour endpoints: five bits of red, six of green and five of blue.

std::uint16_t Pack565(Vector3 colour) {
    // The clamp matters because ends placed along the axis can fall outside 0..255, and a level
    // above `most` would spill into the next field. A red of 128 becomes 128 * 31 / 255 = 15.6,
    // rounded to 16.
    const auto level = [](float value, int most) { return RoundToInt(Clamp(value, 0.0f, 255.0f) * most / 255.0f); };
    return static_cast<std::uint16_t>(level(colour.X, 31) << 11 | level(colour.Y, 63) << 5 | level(colour.Z, 31));
}

std::array<int, 3> Unpack565(std::uint16_t packed) {
    const int red = packed >> 11, green = (packed >> 5) & 63, blue = packed & 31;
    // The top bits are repeated below, so that the full range is reached: 31 gives 248 | 7 = 255
    // and 16 gives 128 | 4 = 132.
    return {red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2};
}

Vector3 EndColour(std::uint16_t packed) {
    const auto [red, green, blue] = Unpack565(packed);
    return {static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue)};
}

// The index of each palette colour in order along the line from the first end to the second.
constexpr std::uint32_t IndexOfStep[4] = {0, 2, 3, 1};

struct ColourFit {
    std::uint16_t First = 0, Second = 0;
    std::uint32_t Indices = 0;  // Two bits a texel.
    float Error = 0.0f;         // The sum of the squared differences from the colours.
};

// The palette's four colours lie on one line, so the nearest of them to a colour is the nearest along that line.
ColourFit FitEnds(const Colours& colours, Vector3 first, Vector3 second) {
    ColourFit fit{Pack565(first), Pack565(second)};
    // The first end must be the larger, or a driver would read the block as having a transparent texel.
    if (fit.First < fit.Second) std::swap(fit.First, fit.Second);
    // The line runs between the ends as a decoder will see them, after rounding to 565, so Error
    // includes the rounding loss. The swap has already been made, so the indices need no
    // remapping.
    const Vector3 start = EndColour(fit.First);
    const Vector3 line = EndColour(fit.Second) - start;
    // When both ends pack to the same value, this 0 puts every texel at step 0. Index 0 reads the
    // first end in either palette mode, so equal ends never select the transparent entry.
    const float perLength = line.LengthSq() > 0.0f ? 1.0f / line.LengthSq() : 0.0f;
    for (int texel = 0; texel < Texels; ++texel) {
        const float along = Vector3::Dot(colours[texel] - start, line) * perLength;
        // The palette lies at 0, 1/3, 2/3 and 1, and these are the midpoints between. A texel at
        // 0.4 passes only the first, so it is step 1, stored as index 2: two parts first end, one
        // part second.
        const int step = (along >= 1.0f / 6.0f) + (along >= 0.5f) + (along >= 5.0f / 6.0f);
        fit.Indices |= IndexOfStep[step] << 2 * texel;
        fit.Error += (colours[texel] - (start + line * (static_cast<float>(step) / 3.0f))).LengthSq();
    }
    return fit;
}

// Finds the direction of greatest spread by power iteration: multiplying repeatedly by the
// colours' covariance matrix pulls a vector towards its main axis. The sums are not divided by the
// texel count, since only the direction matters. A block of one colour gives the zero vector.
Vector3 MainAxis(const Colours& colours, Vector3 mean) {
    float xx = 0.0f, xy = 0.0f, xz = 0.0f, yy = 0.0f, yz = 0.0f, zz = 0.0f;
    for (const Vector3 colour : colours) {
        const Vector3 d = colour - mean;
        xx += d.X * d.X, xy += d.X * d.Y, xz += d.X * d.Z, yy += d.Y * d.Y, yz += d.Y * d.Z, zz += d.Z * d.Z;
    }
    const Vector3 rows[3] = {{xx, xy, xz}, {xy, yy, yz}, {xz, yz, zz}};
    // Starts from the row of the channel that varies the most, which is not zero if any channel
    // varies.
    Vector3 axis = xx >= yy && xx >= zz ? rows[0] : yy >= zz ? rows[1] : rows[2];
    for (int step = 0; step < AxisSteps; ++step) {
        axis = Vector3(Vector3::Dot(rows[0], axis), Vector3::Dot(rows[1], axis), Vector3::Dot(rows[2], axis));
        const float largest = axis.Abs().MaxComponent();
        // Written as a negation so that NaN leaves here too. The division below keeps the repeated
        // products from growing out of range.
        if (!(largest > 0.0f)) return {};
        axis /= largest;
    }
    return axis.Normalized();
}

void EncodeColour(const Block& block, std::uint8_t* out) {
    Colours colours;
    Vector3 mean;
    for (int texel = 0; texel < Texels; ++texel) {
        colours[texel] = Vector3(block[texel].R, block[texel].G, block[texel].B);
        mean += colours[texel] / static_cast<float>(Texels);
    }
    const Vector3 axis = MainAxis(colours, mean);
    // The mean lies at 0 on the axis, so the range starts there and widens both ways. With a zero
    // axis it stays at 0 and both ends become the mean.
    float low = 0.0f, high = 0.0f;
    for (const Vector3 colour : colours) {
        const float along = Vector3::Dot(colour - mean, axis);
        low = std::min(low, along), high = std::max(high, along);
    }
    // Colours spread along the line fit better with the ends drawn in; a block of two colours fits best without.
    const float inset = (high - low) * EndInset;
    const ColourFit outer = FitEnds(colours, mean + axis * high, mean + axis * low);
    const ColourFit inner = FitEnds(colours, mean + axis * (high - inset), mean + axis * (low + inset));
    // On a tie the outer ends are kept.
    const ColourFit& fit = inner.Error < outer.Error ? inner : outer;
    const std::uint32_t indices = fit.Indices;
    // Shifts fix the order as low byte first, whatever the machine's own byte order; DecodePalette
    // and DecodeBlock read it the same way.
    const std::uint8_t bytes[ColourBytes] = {
        static_cast<std::uint8_t>(fit.First),     static_cast<std::uint8_t>(fit.First >> 8),
        static_cast<std::uint8_t>(fit.Second),    static_cast<std::uint8_t>(fit.Second >> 8),
        static_cast<std::uint8_t>(indices),       static_cast<std::uint8_t>(indices >> 8),
        static_cast<std::uint8_t>(indices >> 16), static_cast<std::uint8_t>(indices >> 24)};
    std::copy_n(bytes, ColourBytes, out);
}

// The alpha block holds the highest and lowest alpha and, for each texel, which of the eight steps from one to the
// other is nearest: 0 is the highest, 1 the lowest, and 2 to 7 lie between them from the highest down.
void EncodeAlpha(const Block& block, std::uint8_t* out) {
    int low = 255, high = 0;
    for (const Color32 texel : block)
        low = Min(low, static_cast<int>(texel.A)), high = Max(high, static_cast<int>(texel.A));
    std::uint64_t indices = 0;
    // With a single alpha value the indices stay 0, which reads `high`. Skipping the loop also
    // avoids dividing by a zero range.
    if (high > low) {
        const int range = high - low;
        for (int texel = 0; texel < Texels; ++texel) {
            // Rounds to the nearest step in whole numbers. With low 0, high 255 and alpha 100 this
            // is (1400 + 255) / 510 = 3, stored as index 5, which decodes to 3 * 255 / 7 = 109.
            const int step = ((block[texel].A - low) * 2 * AlphaSteps + range) / (2 * range);
            const int index = step == AlphaSteps ? 0 : step == 0 ? 1 : AlphaSteps + 1 - step;
            indices |= static_cast<std::uint64_t>(index) << 3 * texel;
        }
    }
    out[0] = static_cast<std::uint8_t>(high);
    out[1] = static_cast<std::uint8_t>(low);
    // Sixteen indices of three bits make 48 bits, hence six bytes, lowest first.
    for (int byte = 0; byte < 6; ++byte) out[2 + byte] = static_cast<std::uint8_t>(indices >> 8 * byte);
}

std::array<Color32, 4> DecodePalette(const std::uint8_t* in, bool alwaysFourColours) {
    const int first = in[0] | in[1] << 8, second = in[2] | in[3] << 8;
    const std::array<int, 3> a = Unpack565(static_cast<std::uint16_t>(first));
    const std::array<int, 3> b = Unpack565(static_cast<std::uint16_t>(second));
    const auto mix = [&](int weightA, int weightB, int total) {
        const auto channel = [&](int c) {
            return static_cast<std::uint8_t>((weightA * a[c] + weightB * b[c]) / total);
        };
        return Color32(channel(0), channel(1), channel(2));
    };
    // The order of the ends chooses the mode: a larger first end gives two blends at thirds,
    // otherwise there is one halfway blend and a transparent black. Blocks with alpha ignore the
    // order.
    if (alwaysFourColours || first > second) return {mix(1, 0, 1), mix(0, 1, 1), mix(2, 1, 3), mix(1, 2, 3)};
    return {mix(1, 0, 1), mix(0, 1, 1), mix(1, 1, 2), Color32(0, 0, 0, 0)};
}

std::array<std::uint8_t, 8> DecodeAlphaSteps(const std::uint8_t* in) {
    const int high = in[0], low = in[1];
    std::array<std::uint8_t, 8> steps{in[0], in[1]};
    // Equal ends take the other branch, with four blends and fixed 0 and 255; a block that
    // EncodeAlpha wrote for one value still reads back, as it uses only index 0.
    if (high > low) {
        for (int index = 2; index < 8; ++index) {
            steps[index] = static_cast<std::uint8_t>(((8 - index) * high + (index - 1) * low) / AlphaSteps);
        }
        return steps;
    }
    for (int index = 2; index < 6; ++index)
        steps[index] = static_cast<std::uint8_t>(((6 - index) * high + (index - 1) * low) / 5);
    steps[6] = 0;
    steps[7] = 255;
    return steps;
}

Block DecodeBlock(const std::uint8_t* in, bool withAlpha) {
    Block block;
    // The alpha block comes first, as Encode writes it.
    const std::uint8_t* colour = withAlpha ? in + AlphaBytes : in;
    const std::array<Color32, 4> palette = DecodePalette(colour, withAlpha);
    // The last byte is widened to unsigned before its shift, as its top bit would otherwise land
    // in the sign of an int.
    const std::uint32_t indices =
        colour[4] | colour[5] << 8 | colour[6] << 16 | static_cast<std::uint32_t>(colour[7]) << 24;
    for (int texel = 0; texel < Texels; ++texel) block[texel] = palette[(indices >> 2 * texel) & 3];
    if (!withAlpha) return block;
    const std::array<std::uint8_t, 8> steps = DecodeAlphaSteps(in);
    std::uint64_t alphaIndices = 0;
    for (int byte = 0; byte < 6; ++byte) alphaIndices |= static_cast<std::uint64_t>(in[2 + byte]) << 8 * byte;
    for (int texel = 0; texel < Texels; ++texel) block[texel].A = steps[(alphaIndices >> 3 * texel) & 7];
    return block;
}

}  // namespace

int BlockBytes(bool withAlpha) {
    return withAlpha ? AlphaBytes + ColourBytes : ColourBytes;
}

// Widening the first factor makes the whole product std::size_t, so large pictures do not overflow
// int. Without alpha, 5 x 5 texels take 2 x 2 blocks of 8 bytes, 32 in all.
std::size_t EncodedBytes(int width, int height, bool withAlpha) {
    return static_cast<std::size_t>(BlocksAlong(width)) * BlocksAlong(height) * BlockBytes(withAlpha);
}

// Throws std::invalid_argument unless both sides are positive and the pixels number exactly width
// times height; Gather relies on this for its indexing.
std::vector<std::uint8_t> Encode(std::span<const Color32> pixels, int width, int height, bool withAlpha) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("the pixels do not fill the picture to be compressed");
    }
    std::vector<std::uint8_t> blocks(EncodedBytes(width, height, withAlpha));
    const int across = BlocksAlong(width);
    const int stride = BlockBytes(withAlpha);
    // Each row of blocks writes only its own stretch of a vector already at full size, so rows
    // share no output and may run in any order.
    ParallelFor(BlocksAlong(height), [&](int row) {
        for (int column = 0; column < across; ++column) {
            const Block block = Gather(pixels, width, height, column, row);
            std::uint8_t* out = &blocks[(static_cast<std::size_t>(row) * across + column) * stride];
            // Hands the block's start to EncodeAlpha and moves `out` on by eight bytes, where the
            // colour block belongs.
            if (withAlpha) EncodeAlpha(block, std::exchange(out, out + AlphaBytes));
            EncodeColour(block, out);
        }
    });
    return blocks;
}

std::vector<Color32> Decode(std::span<const std::uint8_t> blocks, int width, int height, bool withAlpha) {
    if (width <= 0 || height <= 0 || blocks.size() != EncodedBytes(width, height, withAlpha)) {
        throw std::invalid_argument("the blocks do not fill the picture to be decompressed");
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    const int across = BlocksAlong(width);
    for (int row = 0; row < BlocksAlong(height); ++row) {
        for (int column = 0; column < across; ++column) {
            const Block block = DecodeBlock(
                &blocks[(static_cast<std::size_t>(row) * across + column) * BlockBytes(withAlpha)], withAlpha);
            // Stops at the picture's edge, dropping the texels that Gather repeated to fill the
            // block; without these bounds the writes would run into the next row or past the end.
            for (int y = 0; y < BlockSide && row * BlockSide + y < height; ++y) {
                for (int x = 0; x < BlockSide && column * BlockSide + x < width; ++x) {
                    pixels[static_cast<std::size_t>(row * BlockSide + y) * width + column * BlockSide + x] =
                        block[y * BlockSide + x];
                }
            }
        }
    }
    return pixels;
}

}  // namespace OstrelKethra::Platform::BlockEncoder
