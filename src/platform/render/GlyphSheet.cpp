/*
 * Lays texts out as quads and packs their glyphs into one shared picture. Add turns each visible
 * glyph into a quad and asks SlotOf for its slot, which rasterises and places a glyph the first
 * time it is met and reuses it afterwards. MakePicture then copies the coverage of the slots into
 * pixels and gives the quads their UVs, so it has to follow the last Add whose quads are to be
 * drawn. A later Add may also move the quads in memory, which ends any span taken from Quads.
 */
#include "platform/render/GlyphSheet.h"

#include <cmath>

#include "platform/gui/text/Font.h"
#include "platform/gui/text/TextImage.h"
#include "platform/gui/text/TextLayout.h"
#include "platform/render/TextPicture.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int Border = 1;  // Blank pixels round a glyph, so that its quad's edges fade out as the glyph does.

// Leaves multiples of Cell as they are: 32 stays 32, 33 becomes 64.
int RoundUpToCell(int pixels) {
    return (pixels + GlyphSheet::Cell - 1) / GlyphSheet::Cell * GlyphSheet::Cell;
}

}  // namespace

// The text's block is as wide and as tall as RasteriseText's picture of it, and each glyph stands where that picture
// has it, its pen left at its fraction of a pixel rather than rounded.
SheetText GlyphSheet::Add(std::string_view text, float emHeight, bool bold, Vector2 anchor) {
    TextLayout layout;
    layout.Build(text, {.Size = EmPixels, .Bold = bold}, /*richText=*/false);
    const Vector2 block(static_cast<float>(CeilToInt(layout.Width()) + 2 * TextImageMargin),
                        static_cast<float>(CeilToInt(layout.Height())));
    const Vector2 origin = Vector2::Scale(anchor, block);
    const float metresPerPixel = emHeight / EmPixels;
    const SheetText added{QuadCount(), 0};
    for (const TextLine& line : layout.Lines()) {
        // The slack of a shorter line is shared out by the anchor: 0 puts it flush left, 0.5
        // centres it, 1 puts it flush right.
        const float left = TextImageMargin + (layout.Width() - line.Width) * anchor.X;
        for (const PlacedGlyph& glyph : layout.GlyphsOf(line)) {
            if (glyph.Shape.IsBlank) continue;
            const int slotIndex = SlotOf(glyph.Shape.Face, glyph.Shape.Index);
            // The reference holds only until the next SlotOf, which may grow _slots.
            const Slot& slot = _slots[static_cast<std::size_t>(slotIndex)];
            if (slot.Coverage.empty()) continue;
            const float x = left + glyph.X + static_cast<float>(slot.Left - Border);
            // Turns the layout's downward y into upward y. With a block 80 high, a baseline at 60
            // and a glyph top of 45, the quad's top is 80 - (60 - 45 - 1) = 66, one border pixel
            // above the glyph.
            const float top = block.Y - static_cast<float>(RoundToInt(line.Baseline) - slot.Top - Border);
            const Vector2 low(x, top - static_cast<float>(slot.Height));
            const Vector2 high(x + static_cast<float>(slot.Width), top);
            _quads.push_back({.Min = (low - origin) * metresPerPixel, .Max = (high - origin) * metresPerPixel});
            // Runs parallel to _quads, so that MakePicture can find the slot of each quad.
            _slotOfQuad.push_back(slotIndex);
        }
    }
    return {added.First, QuadCount() - added.First};
}

int GlyphSheet::SlotOf(std::uint8_t face, std::uint16_t index) {
    // Face above, glyph index in the low 16 bits: face 1, index 5 gives 65541. The em height is
    // left out because every glyph is drawn at EmPixels, so texts of different heights share
    // slots.
    const std::uint32_t key = static_cast<std::uint32_t>(face) << 16 | index;
    if (const auto found = _slotOfGlyph.find(key); found != _slotOfGlyph.end()) return found->second;
    const GlyphBitmap bitmap = Font::Rasterise({.Face = face, .IsBlank = false, .Index = index}, EmPixels, 0.0f);
    Slot slot{.Width = bitmap.Width + 2 * Border,
              .Height = bitmap.Height + 2 * Border,
              .Left = bitmap.Left,
              .Top = bitmap.Top,
              .Coverage = {bitmap.Coverage.begin(), bitmap.Coverage.end()}};
    // A glyph without coverage takes no room, but its slot is still remembered so that it is not
    // rasterised again.
    if (!slot.Coverage.empty()) Place(slot);
    _slots.push_back(std::move(slot));
    return _slotOfGlyph[key] = static_cast<int>(_slots.size()) - 1;
}

// Rows of slots from the bottom of the picture up.
void GlyphSheet::Place(Slot& slot) {
    // Rows start on multiples of Cell: a row 50 high ends in a step of 82 rounded up to 96.
    if (_rowX > 0 && _rowX + slot.Width > PictureWidth) {
        _rowY += RoundUpToCell(_rowHeight + Cell);
        _rowX = 0;
        _rowHeight = 0;
    }
    slot.X = _rowX;
    slot.Y = _rowY;
    // Adding Cell before rounding keeps the gap at 32 or more: a slot 32 wide steps by 64, one 33
    // wide by 96.
    _rowX += RoundUpToCell(slot.Width + Cell);
    _rowHeight = Max(_rowHeight, slot.Height);
}

TexturePtr GlyphSheet::MakePicture() {
    const int height = RoundUpToCell(_rowY + _rowHeight + Cell);
    std::vector<Color32> pixels = BlankInk(PictureWidth, height);
    for (const Slot& slot : _slots) {
        const int glyphWidth = slot.Width - 2 * Border;
        const int glyphHeight = slot.Height - 2 * Border;
        for (int row = 0; row < glyphHeight; ++row) {
            // Coverage runs from the top down and the picture from the bottom up: in a slot at 0
            // with height 47, row 0 lands on y 45, below the border row 46.
            const int y = slot.Y + slot.Height - 1 - Border - row;
            for (int column = 0; column < glyphWidth; ++column) {
                pixels[static_cast<std::size_t>(y) * PictureWidth + slot.X + Border + column].A =
                    slot.Coverage[static_cast<std::size_t>(row) * glyphWidth + column];
            }
        }
    }
    const Vector2 size(static_cast<float>(PictureWidth), static_cast<float>(height));
    // All quads are done anew, since the picture's height, and with it every V, may have grown
    // since the last call.
    for (std::size_t i = 0; i < _quads.size(); ++i) {
        const Slot& slot = _slots[static_cast<std::size_t>(_slotOfQuad[i])];
        const Vector2 corner(static_cast<float>(slot.X), static_cast<float>(slot.Y));
        _quads[i].UvMin = Vector2::Scale(corner, {1.0f / size.X, 1.0f / size.Y});
        _quads[i].UvMax =
            Vector2::Scale(corner + Vector2(static_cast<float>(slot.Width), static_cast<float>(slot.Height)),
                           {1.0f / size.X, 1.0f / size.Y});
    }
    return TextPicture("Glyph sheet", PictureWidth, height, pixels);
}

}  // namespace OstrelKethra::Platform
