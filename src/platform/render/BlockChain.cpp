#include "platform/render/BlockChain.h"

#include <algorithm>

#include "base/Math.h"
#include "platform/render/BlockEncoder.h"
#include "platform/render/PictureMips.h"

namespace OstrelKethra::Platform {
namespace {

Color32 WithNormalXInAlpha(Color32 normal) {
    return {255, normal.G, normal.B, normal.R};
}

int SideAt(int side, int level) {
    return Max(side >> level, 1);
}

void Append(std::vector<std::uint8_t>& chain, std::span<const Color32> picture, int width, int height, bool withAlpha) {
    const std::vector<std::uint8_t> blocks = BlockEncoder::Encode(picture, width, height, withAlpha);
    chain.insert(chain.end(), blocks.begin(), blocks.end());
}

// Packs the levels from `level` on, `picture` being that level's.
void AppendLevels(std::vector<std::uint8_t>& chain, std::vector<Color32> picture, int level,
                  const BlockChainShape& shape) {
    for (;; ++level) {
        const int width = SideAt(shape.Width, level), height = SideAt(shape.Height, level);
        if (level >= shape.FirstLevel) Append(chain, picture, width, height, shape.WithAlpha);
        if (level + 1 >= shape.Levels) return;
        picture = HalvedPicture(picture, width, height, shape.Srgb);
    }
}

}  // namespace

std::size_t ChainBytes(const BlockChainShape& shape) {
    std::size_t bytes = 0;
    for (int level = shape.FirstLevel; level < shape.Levels; ++level)
        bytes += BlockEncoder::EncodedBytes(SideAt(shape.Width, level), SideAt(shape.Height, level), shape.WithAlpha);
    return bytes;
}

std::vector<std::uint8_t> BlockChain(std::vector<Color32> picture, const BlockChainShape& shape) {
    if (shape.NormalXInAlpha) std::ranges::transform(picture, picture.begin(), WithNormalXInAlpha);
    std::vector<std::uint8_t> chain;
    chain.reserve(ChainBytes(shape));
    AppendLevels(chain, std::move(picture), 0, shape);
    return chain;
}

bool FitsBands(int bandRows, const BlockChainShape& shape) {
    return bandRows > 0 && bandRows % BlockEncoder::BlockSide == 0 && shape.Height % bandRows == 0;
}

std::vector<std::uint8_t> BlockChainOfBands(const PaintRows& paint, int bandRows, const BlockChainShape& shape) {
    if (!FitsBands(bandRows, shape)) {
        std::vector<Color32> picture(static_cast<std::size_t>(shape.Width) * static_cast<std::size_t>(shape.Height));
        paint(0, picture);
        return BlockChain(std::move(picture), shape);
    }
    std::vector<std::uint8_t> chain;
    chain.reserve(ChainBytes(shape));
    const bool halved = shape.Levels > 1;
    std::vector<Color32> next;  // The next level's picture, a band's half at a time.
    if (halved) next.reserve(static_cast<std::size_t>(SideAt(shape.Width, 1)) * SideAt(shape.Height, 1));
    std::vector<Color32> band(static_cast<std::size_t>(shape.Width) * static_cast<std::size_t>(bandRows));
    for (int firstRow = 0; firstRow < shape.Height; firstRow += bandRows) {
        paint(firstRow, band);
        if (shape.NormalXInAlpha) std::ranges::transform(band, band.begin(), WithNormalXInAlpha);
        if (shape.FirstLevel == 0) Append(chain, band, shape.Width, bandRows, shape.WithAlpha);
        if (!halved) continue;
        const std::vector<Color32> half = HalvedPicture(band, shape.Width, bandRows, shape.Srgb);
        next.insert(next.end(), half.begin(), half.end());
    }
    band = {};
    if (halved) AppendLevels(chain, std::move(next), 1, shape);
    return chain;
}

}  // namespace OstrelKethra::Platform
