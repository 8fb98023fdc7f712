// Packs a picture into the 4×4 texel blocks that a driver can keep compressed and sample as they are: eight bytes a
// block for an opaque colour (a sixth of the four bytes a texel), sixteen when an alpha channel goes with it. Blocks
// run along the rows of blocks, and the first row of a block is the one that comes first in memory.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Color.h"

namespace OstrelKethra::Platform::BlockEncoder {

inline constexpr int BlockSide = 4;

int BlockBytes(bool withAlpha);
std::size_t EncodedBytes(int width, int height, bool withAlpha);

// A picture of any size; the blocks along its right and top edges repeat its last column and row.
std::vector<std::uint8_t> Encode(std::span<const Color32> pixels, int width, int height, bool withAlpha);
// What a driver samples from the blocks. Without alpha every texel is opaque.
std::vector<Color32> Decode(std::span<const std::uint8_t> blocks, int width, int height, bool withAlpha);

}  // namespace OstrelKethra::Platform::BlockEncoder
