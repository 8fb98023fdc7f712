/*
 * Lays out plain text without wrapping, then stamps each visible glyph into a single coverage
 * picture sized from the layout plus a margin at both sides.
 */
#include "platform/gui/text/TextImage.h"

#include <algorithm>

#include "platform/gui/text/TextLayout.h"

namespace OstrelKethra::Platform {
namespace {

void Stamp(TextImage& image, const GlyphBitmap& bitmap, int penX, int baseline) {
    for (int row = 0; row < bitmap.Height; ++row) {
        // The layout counts rows down from the top, the picture up from the bottom. With height
        // 20, baseline 15 and Top 10, the bitmap's first row lands on row 14.
        const int y = image.Height - 1 - (baseline - bitmap.Top + row);
        for (int column = 0; column < bitmap.Width; ++column) {
            const int x = penX + bitmap.Left + column;
            if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) continue;
            uint8_t& pixel = image.Coverage[y * image.Width + x];
            // Neighbouring bitmaps may overlap; the larger coverage wins, so an empty corner can't
            // erase the glyph before it.
            pixel = std::max(pixel, bitmap.Coverage[row * bitmap.Width + column]);
        }
    }
}

}  // namespace

TextImage RasteriseText(std::string_view text, int pixelSize, bool bold, float lineAlignment) {
    TextLayout layout;
    layout.Build(text, {.Size = pixelSize, .Bold = bold}, /*richText=*/false);
    TextImage image{.Width = CeilToInt(layout.Width()) + 2 * TextImageMargin, .Height = CeilToInt(layout.Height())};
    image.Coverage.resize(image.Width * image.Height);
    for (const TextLine& line : layout.Lines()) {
        const float left = TextImageMargin + (layout.Width() - line.Width) * lineAlignment;
        for (const PlacedGlyph& glyph : layout.GlyphsOf(line)) {
            if (glyph.Shape.IsBlank) continue;
            // A pen at 12.25 is split: 0.25 goes into the rasterised shape and 12 places the
            // bitmap.
            const float pen = left + glyph.X;
            Stamp(image, Font::Rasterise(glyph.Shape, pixelSize, pen - std::floor(pen)), FloorToInt(pen),
                  RoundToInt(line.Baseline));
        }
    }
    return image;
}

}  // namespace OstrelKethra::Platform
