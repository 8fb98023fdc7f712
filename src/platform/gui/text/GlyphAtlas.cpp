#include "platform/gui/text/GlyphAtlas.h"

#include <algorithm>

namespace OstrelKethra::Platform {
namespace {

constexpr int Border = 1;  // Lets rotated and scaled text fade out at its edges.
constexpr int ShelfStep = 8;

}  // namespace

AtlasPatch GlyphAtlas::Find(FontGlyph glyph, int pixelSize, int subpixelStep) {
    const uint32_t key = glyph.Index | glyph.Face << 16 | subpixelStep << 18 | pixelSize << 20;
    if (const auto known = _patches.find(key); known != _patches.end()) return known->second;
    const float shift = static_cast<float>(subpixelStep) / SubpixelSteps;
    return _patches[key] = Insert(Font::Rasterise(glyph, pixelSize, shift));
}

void GlyphAtlas::BeginFrame() {
    if (_full) *this = GlyphAtlas();
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
    if (_changedFrom >= _changedTo) return {};
    const Rows rows{_changedFrom, _changedTo - _changedFrom, &_pixels[_changedFrom * Side]};
    _changedFrom = Side;
    _changedTo = 0;
    return rows;
}

AtlasPatch GlyphAtlas::Insert(const GlyphBitmap& bitmap) {
    const int width = bitmap.Width + 2 * Border;
    const int height = bitmap.Height + 2 * Border;
    Shelf* shelf = FindRoom(width, height);
    if (!shelf) {
        _full = true;
        return {};
    }
    const int x = shelf->UsedWidth;
    shelf->UsedWidth += width;
    for (int row = 0; row < bitmap.Height; ++row) {
        std::ranges::copy(bitmap.Coverage.subspan(row * bitmap.Width, bitmap.Width),
                          &_pixels[(shelf->Top + Border + row) * Side + x + Border]);
    }
    _changedFrom = std::min(_changedFrom, shelf->Top);
    _changedTo = std::max(_changedTo, shelf->Top + height);
    return {static_cast<uint16_t>(x),
            static_cast<uint16_t>(shelf->Top),
            static_cast<uint16_t>(width),
            static_cast<uint16_t>(height),
            static_cast<int16_t>(bitmap.Left - Border),
            static_cast<int16_t>(-bitmap.Top - Border)};
}

GlyphAtlas::Shelf* GlyphAtlas::FindRoom(int width, int height) {
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height == shelfHeight && shelf.UsedWidth + width <= Side) return &shelf;
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    if (top + shelfHeight > Side || width > Side) return nullptr;
    return &_shelves.emplace_back(Shelf{.Top = top, .Height = shelfHeight});
}

}  // namespace OstrelKethra::Platform
