// A text as a picture of its own, for signs and labels in the world.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace OstrelKethra::Platform {

// Pixels left blank on each side of a text's picture: some glyphs reach past their advance.
inline constexpr int TextImageMargin = 2;

struct TextImage {
    int Width = 0;
    int Height = 0;                 // Whole lines of Font::LineHeight.
    std::vector<uint8_t> Coverage;  // One byte per pixel, row 0 at the bottom.
};

// Plain text with line feeds. `lineAlignment` is 0 for left, 0.5 for centred and 1 for right.
TextImage RasteriseText(std::string_view text, int pixelSize, bool bold, float lineAlignment = 0.5f);

}  // namespace OstrelKethra::Platform
