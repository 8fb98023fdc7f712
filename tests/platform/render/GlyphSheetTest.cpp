/*
 * Checks the glyph sheet against the text rasteriser: the quads laid out for a text must cover the
 * same pixels as the ink in a picture of that text alone. The quads are scaled from metres to
 * pixels and moved by the anchor, then both extents are gathered in a box and compared to within a
 * pixel. A second test compares texture coordinates to show when glyphs share a place.
 */
#include "platform/render/GlyphSheet.h"

#include <gtest/gtest.h>

#include "platform/gui/text/TextImage.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Platform {
namespace {

// Starts inside out, so the first box added sets all four sides.
struct PixelBox {
    float Left = Infinity, Bottom = Infinity, Right = -Infinity, Top = -Infinity;

    void Add(float x0, float y0, float x1, float y1) {
        Left = Min(Left, x0);
        Bottom = Min(Bottom, y0);
        Right = Max(Right, x1);
        Top = Max(Top, y1);
    }
};

// Where the picture of the text has any ink, in pixels from its bottom left.
PixelBox InkOf(const TextImage& image) {
    PixelBox box;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            // A pixel covers a whole unit: ink at (2, 3) alone gives a box from (2, 3) to (3, 4).
            if (image.Coverage[static_cast<std::size_t>(y) * image.Width + x] > 0) box.Add(x, y, x + 1, y + 1);
        }
    }
    return box;
}

TEST(GlyphSheet, ATextStandsWhereItsOwnPictureHasIt) {
    for (const Vector2 anchor : {Vector2(0.5f, 0.0f), Vector2(0.0f, 1.0f)}) {
        for (const bool bold : {false, true}) {
            const std::string_view text = bold ? "248" : "Серная руда\nкамень";
            const TextImage image = RasteriseText(text, GlyphSheet::EmPixels, bold, anchor.X);
            GlyphSheet sheet;
            const float em = 0.5f;  // Metres.
            const SheetText laid = sheet.Add(text, em, bold, anchor);
            PixelBox quads;
            // At half a metre to the em, a metre is twice EmPixels.
            const float pixels = GlyphSheet::EmPixels / em;
            // Quads are placed relative to the anchor: with anchor (0.5, 0), a picture 40 pixels
            // wide moves them 20 to the right.
            const Vector2 origin =
                Vector2::Scale(anchor, {static_cast<float>(image.Width), static_cast<float>(image.Height)});
            for (const SheetQuad& quad : sheet.Quads(laid)) {
                const Vector2 low = quad.Min * pixels + origin, high = quad.Max * pixels + origin;
                quads.Add(low.X + 1, low.Y + 1, high.X - 1, high.Y - 1);  // Less the blank border.
            }
            const PixelBox ink = InkOf(image);
            EXPECT_NEAR(quads.Left, ink.Left, 1.0f) << text;
            EXPECT_NEAR(quads.Right, ink.Right, 1.0f) << text;
            EXPECT_NEAR(quads.Bottom, ink.Bottom, 1.0f) << text;
            EXPECT_NEAR(quads.Top, ink.Top, 1.0f) << text;
        }
    }
}

TEST(GlyphSheet, AGlyphUsedAgainIsDrawnFromTheSamePlace) {
    GlyphSheet sheet;
    const SheetText first = sheet.Add("ааб", 1.0f, false, {0.5f, 0.0f});
    const SheetText again = sheet.Add("ба", 1.0f, false, {0.5f, 0.0f});
    const SheetText bold = sheet.Add("а", 1.0f, true, {0.5f, 0.0f});
    const TexturePtr picture = sheet.MakePicture();
    // A repeated letter still gets its own quad; only its place in the picture is shared.
    EXPECT_EQ(first.Count, 3);
    const auto quads = [&](SheetText text, int i) { return sheet.Quads(text)[static_cast<std::size_t>(i)]; };
    EXPECT_EQ(quads(first, 0).UvMin, quads(first, 1).UvMin);
    EXPECT_EQ(quads(first, 0).UvMin, quads(again, 1).UvMin);
    EXPECT_EQ(quads(first, 2).UvMax, quads(again, 0).UvMax);
    EXPECT_NE(quads(first, 0).UvMin, quads(bold, 0).UvMin);
    EXPECT_EQ(picture->Width(), GlyphSheet::PictureWidth);
    EXPECT_EQ(picture->Height() % GlyphSheet::Cell, 0);
}

}  // namespace
}  // namespace OstrelKethra::Platform
