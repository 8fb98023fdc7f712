// One picture of the glyphs that a set of world texts needs, with each text laid out as quads on it: texts of many
// signs can then share one mesh, one material and one draw. A text lies where a TextMesh of the same text, height and
// anchor would show it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Platform {

struct SheetQuad {
    Vector2 Min, Max;      // Metres in the text's plane from its anchor, y up.
    Vector2 UvMin, UvMax;  // In the sheet's picture, once it is made.
};

// A text's run of the sheet's quads.
struct SheetText {
    int First = 0;
    int Count = 0;
};

class GlyphSheet {
public:
    // Glyphs are drawn this many pixels to the em.
    static constexpr int EmPixels = 64;
    // Each glyph starts on a multiple of this many pixels, with at least as many blank ones before the next in both
    // directions, so that the mip levels of a text seen from afar down to that many pixels a glyph never blur two
    // glyphs into one.
    static constexpr int Cell = 32;
    static constexpr int PictureWidth = 1024;

    // Plain text with line feeds. `anchor` is the point of the text's block that stands at (0, 0); (0, 0) is its
    // bottom left, and its lines are aligned as the anchor is across.
    SheetText Add(std::string_view text, float emHeight, bool bold, Vector2 anchor);

    std::span<const SheetQuad> Quads(SheetText text) const {
        return std::span(_quads).subspan(static_cast<std::size_t>(text.First), static_cast<std::size_t>(text.Count));
    }
    int QuadCount() const { return static_cast<int>(_quads.size()); }

    // The picture of every glyph added so far, white with the glyphs' coverage as alpha; the quads get their UVs.
    TexturePtr MakePicture();

private:
    // A glyph's place in the picture, with a blank pixel round it, in pixels with y up from the picture's bottom.
    struct Slot {
        int X = 0, Y = 0;
        int Width = 0, Height = 0;
        int Left = 0, Top = 0;  // From the pen to the first column, and from the baseline up to the top row.
        std::vector<std::uint8_t> Coverage;  // Top row first, without the blank border.
    };

    int SlotOf(std::uint8_t face, std::uint16_t index);
    void Place(Slot& slot);

    std::unordered_map<std::uint32_t, int> _slotOfGlyph;
    std::vector<Slot> _slots;
    std::vector<SheetQuad> _quads;
    std::vector<int> _slotOfQuad;
    int _rowX = 0, _rowY = 0, _rowHeight = 0;
};

}  // namespace OstrelKethra::Platform
