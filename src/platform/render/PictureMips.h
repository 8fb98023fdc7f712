// The next smaller picture of a byte texture's chain of mips. The CPU makes them for every byte texture whose whole
// picture it holds: a driver cannot shrink compressed ones, and a software one shrinks the others slowly.
#pragma once

#include <span>
#include <vector>

#include "base/Tasks.h"
#include "platform/math/Color.h"

namespace OstrelKethra::Platform {

// Half as wide and as high, but at least 1, each texel the mean of the 2×2 below it (the last row or column repeats
// where a side is odd). A colour picture is averaged in linear light, as a driver does for its own mips; alpha and
// data are averaged as they stand.
std::vector<Color32> HalvedPicture(std::span<const Color32> picture, int width, int height, bool colour);
// The same into `half`, on the kept jobs of `loop`: no allocation once `half` has held a picture as large.
void HalvePicture(std::span<const Color32> picture, int width, int height, bool colour, std::vector<Color32>& half,
                  ParallelLoop& loop);

}  // namespace OstrelKethra::Platform
