// The built-in typeface: Roboto, with DejaVu Sans for the arrows and shapes that it lacks. Main thread only.
#pragma once

#include <cstdint>
#include <span>

namespace OstrelKethra::Platform {

// A character's shape in one weight. Advances are not hinted, so a text's width is proportional to its size.
struct FontGlyph {
    uint8_t Face = 0;
    bool IsBlank = true;
    uint16_t Index = 0;
    float Advance = 0.0f;  // In font sizes.
};

struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;                       // From the pen to the first column.
    int Top = 0;                        // From the baseline up to the first row.
    std::span<const uint8_t> Coverage;  // Top row first; valid until the next glyph is rasterised.
};

namespace Font {

// In font sizes.
constexpr float Ascent = 0.93f;
constexpr float LineHeight = 1.17f;

// Control characters are blank and take no room; a character that no face has is a box.
FontGlyph Find(char32_t character, bool bold);

// `shift` moves the outline right by a fraction of a pixel.
GlyphBitmap Rasterise(FontGlyph glyph, int pixelSize, float shift);

}  // namespace Font
}  // namespace OstrelKethra::Platform
