/*
 * Looks up characters in four built-in FreeType faces and renders their glyphs as coverage
 * bitmaps. Find settles the face, index and advance once per character and weight and remembers
 * them; Rasterise takes that result and renders it anew on each call, at the size and shift asked
 * for. Both go through one Typeface, whose faces and coverage buffer are shared state, so calls
 * must not overlap.
 */
#include "platform/gui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "base/Utf8.h"
#include "embedded/Fonts.h"

namespace OstrelKethra::Platform::Font {
namespace {

// The order of the files in the build.
enum FaceId : uint8_t { Regular, Bold, FallbackRegular, FallbackBold, FaceCount };

constexpr char32_t CommonCharacters = 0x460;  // Latin and Cyrillic are found without hashing.
constexpr float SubpixelsPerPixel = 64.0f;

// Light text blended over a dark ground in display space looks thin; this gives its edges their weight back.
constexpr float CoverageGamma = 0.8f;

class Typeface {
public:
    Typeface() {
        if (FT_Init_FreeType(&_library)) throw std::runtime_error("Cannot start the font rasteriser");
        for (size_t face = 0; face < FaceCount; ++face) {
            // FreeType reads from these bytes for as long as the face is open and does not copy
            // them. Their order must match FaceId.
            const auto bytes = Embedded::Fonts()[face].Bytes;
            if (FT_New_Memory_Face(_library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &_faces[face])) {
                throw std::runtime_error("Cannot read a built-in font");
            }
        }
        for (size_t level = 0; level < _weighted.size(); ++level) {
            // Lifts the middle levels and leaves the ends alone: 64 becomes 84, while 0 and 255
            // stay as they are.
            _weighted[level] = static_cast<uint8_t>(std::pow(level / 255.0f, CoverageGamma) * 255.0f + 0.5f);
        }
    }

    // Closes the faces along with the library.
    ~Typeface() { FT_Done_FreeType(_library); }

    FontGlyph Find(char32_t character, bool bold) {
        // An empty optional means not looked up yet. A failed load is stored too, as a blank
        // glyph, so it is not tried again.
        std::optional<FontGlyph>& glyph =
            character < CommonCharacters ? _common[bold][character] : _rare[bold][character];
        if (!glyph) glyph = Load(character, bold);
        return *glyph;
    }

    GlyphBitmap Rasterise(FontGlyph glyph, int pixelSize, float shift) {
        const FT_Face face = _faces[glyph.Face];
        // Light hinting snaps only the horizontal edges, which keeps small text crisp without changing its width.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) ||
            FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_LIGHT)) {
            return {};
        }
        const FT_GlyphSlot slot = face->glyph;
        // Outline coordinates are in 64ths of a pixel, so a shift of 0.25 moves it by 16. This has
        // to come before rendering for the edge coverage to reflect it.
        FT_Outline_Translate(&slot->outline, std::lround(shift * SubpixelsPerPixel), 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) return {};

        const int width = static_cast<int>(slot->bitmap.width);
        const int height = static_cast<int>(slot->bitmap.rows);
        _coverage.clear();
        for (int row = 0; row < height; ++row) {
            // Rows in FreeType's buffer lie pitch bytes apart, which may exceed the width; the
            // copy is packed, so a row of Coverage is exactly Width bytes.
            const uint8_t* levels = slot->bitmap.buffer + row * slot->bitmap.pitch;
            for (int column = 0; column < width; ++column) _coverage.push_back(_weighted[levels[column]]);
        }
        return {width, height, slot->bitmap_left, slot->bitmap_top, _coverage};
    }

private:
    FontGlyph Load(char32_t character, bool bold) const {
        if (Utf8::IsControl(character)) return {};
        FaceId id = bold ? Bold : Regular;
        // Index 0 is a face's glyph for missing characters. If the fallback lacks the character as
        // well, its index 0 is what gets drawn.
        if (FT_Get_Char_Index(_faces[id], character) == 0) id = bold ? FallbackBold : FallbackRegular;
        const FT_Face face = _faces[id];
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Unscaled metrics are in font units, so an advance of 1024 in a face of 2048 units per em
        // becomes 0.5 font sizes.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return {};
        return {.Face = id,
                .IsBlank = face->glyph->outline.n_points == 0,
                .Index = static_cast<uint16_t>(index),
                .Advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
    }

    FT_Library _library = nullptr;
    std::array<FT_Face, FaceCount> _faces{};
    std::array<std::optional<FontGlyph>, CommonCharacters> _common[2];
    std::unordered_map<char32_t, std::optional<FontGlyph>> _rare[2];
    std::array<uint8_t, 256> _weighted{};
    std::vector<uint8_t> _coverage;
};

Typeface& TheTypeface() {
    // Built on first use; if the constructor throws, the next call tries again.
    static Typeface typeface;
    return typeface;
}

}  // namespace

FontGlyph Find(char32_t character, bool bold) {
    return TheTypeface().Find(character, bold);
}

GlyphBitmap Rasterise(FontGlyph glyph, int pixelSize, float shift) {
    return TheTypeface().Rasterise(glyph, pixelSize, shift);
}

}  // namespace OstrelKethra::Platform::Font
