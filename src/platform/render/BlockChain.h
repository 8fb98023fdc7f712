// The blocks of a compressed picture's whole chain of mips, the largest level first: made from the picture whole, or
// from a picture painted a band of rows at a time, so that a large one is never held whole beside its blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/math/Color.h"

namespace OstrelKethra::Platform {

struct BlockChainShape {
    int Width = 1, Height = 1;  // Of the largest level, in texels.
    int Levels = 1;
    int FirstLevel = 0;  // The levels above it are only halved, never packed.
    bool WithAlpha = false;
    bool NormalXInAlpha = false;  // A normal map's x moves into alpha, where the lit surface reads it.
    bool Srgb = false;            // Colours are halved in linear light.
};

// Paints the rows from `firstRow` on into `rows`, whole rows of the largest level.
using PaintRows = std::function<void(int firstRow, std::span<Color32> rows)>;

// The bytes of the blocks of the levels from `shape.FirstLevel` on.
std::size_t ChainBytes(const BlockChainShape& shape);

std::vector<std::uint8_t> BlockChain(std::vector<Color32> picture, const BlockChainShape& shape);
// The same blocks, painted `bandRows` at a time: besides the blocks, only a band is held, and of each smaller level
// the rows that do not yet make a row of blocks.
std::vector<std::uint8_t> BlockChainOfBands(const PaintRows& paint, int bandRows, const BlockChainShape& shape);
// Whether bands of `bandRows` pack as the whole picture does: whole rows of blocks, each halved without a row left
// over. Other bands are painted as one.
bool FitsBands(int bandRows, const BlockChainShape& shape);

}  // namespace OstrelKethra::Platform
