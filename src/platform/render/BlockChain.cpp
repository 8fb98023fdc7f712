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

// Every level of a chain packed and halved a few rows at a time, as the rows above it arrive: each is held only until
// its rows make whole rows of blocks, never whole. The rows of a level whose height is not a whole number of blocks
// wait until all of them are there, and are taken as the whole picture's would be.
class BandedLevels {
public:
    explicit BandedLevels(const BlockChainShape& shape)
        : _shape(shape), _levels(static_cast<std::size_t>(shape.Levels)) {
        _chain.reserve(ChainBytes(shape));
    }

    // The next rows of `level`, whole rows in order from its first.
    void Add(int level, std::span<const Color32> rows) {
        std::vector<Color32>& waiting = _levels[static_cast<std::size_t>(level)].Waiting;
        if (!waiting.empty()) {
            waiting.insert(waiting.end(), rows.begin(), rows.end());
            rows = waiting;
        }
        const std::size_t width = static_cast<std::size_t>(SideAt(_shape.Width, level));
        const std::size_t ready = ReadyRows(level, rows.size() / width) * width;
        if (ready > 0) Take(level, rows.first(ready));
        std::vector<Color32> left(rows.begin() + static_cast<std::ptrdiff_t>(ready), rows.end());
        waiting = std::move(left);
    }

    // Once every row of the largest level has been added.
    std::vector<std::uint8_t> TakeChain() {
        for (Level& level : _levels) {
            _chain.insert(_chain.end(), level.Blocks.begin(), level.Blocks.end());
            level = {};
        }
        return std::move(_chain);
    }

private:
    struct Level {
        std::vector<Color32> Waiting;      // Rows not yet taken.
        std::vector<std::uint8_t> Blocks;  // Of the rows taken, below the first level packed.
    };

    // Of `rows` at hand, how many can be taken now.
    std::size_t ReadyRows(int level, std::size_t rows) const {
        const auto height = static_cast<std::size_t>(SideAt(_shape.Height, level));
        const auto blockRows = static_cast<std::size_t>(BlockEncoder::BlockSide);
        if (height % blockRows != 0) return rows == height ? rows : 0;
        return rows - rows % blockRows;
    }

    void Take(int level, std::span<const Color32> rows) {
        const int width = SideAt(_shape.Width, level);
        const int height = static_cast<int>(rows.size()) / width;
        if (level >= _shape.FirstLevel) {
            // The first level packed leads the chain, so its blocks go straight there.
            std::vector<std::uint8_t>& blocks =
                level == _shape.FirstLevel ? _chain : _levels[static_cast<std::size_t>(level)].Blocks;
            const std::vector<std::uint8_t> packed = BlockEncoder::Encode(rows, width, height, _shape.WithAlpha);
            blocks.insert(blocks.end(), packed.begin(), packed.end());
        }
        if (level + 1 < _shape.Levels) Add(level + 1, HalvedPicture(rows, width, height, _shape.Srgb));
    }

    const BlockChainShape& _shape;
    std::vector<Level> _levels;
    std::vector<std::uint8_t> _chain;
};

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
    BandedLevels levels(shape);
    std::vector<Color32> band(static_cast<std::size_t>(shape.Width) * static_cast<std::size_t>(bandRows));
    for (int firstRow = 0; firstRow < shape.Height; firstRow += bandRows) {
        paint(firstRow, band);
        if (shape.NormalXInAlpha) std::ranges::transform(band, band.begin(), WithNormalXInAlpha);
        levels.Add(0, band);
    }
    return levels.TakeChain();
}

}  // namespace OstrelKethra::Platform
