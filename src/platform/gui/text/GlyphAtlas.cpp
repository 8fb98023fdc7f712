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

void GlyphAtlas::BeginFrame(int largestTexture) {
    const int side = std::min(LargestSide, largestTexture);
    if (_full || side != _side) *this = GlyphAtlas(side);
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
    const AtlasPatch patch{static_cast<uint16_t>(x),
                           static_cast<uint16_t>(shelf->Top),
                           static_cast<uint16_t>(width),
                           static_cast<uint16_t>(height),
                           static_cast<int16_t>(bitmap.Left - Border),
                           static_cast<int16_t>(-bitmap.Top - Border)};
    // What goes to the GPU reaches down to the shelf's floor and one column to the right, so that the texels beside
    // the glyph that its edges filter in are blank, even where an earlier glyph lay before the atlas started over.
    AtlasPatch cleared = patch;
    cleared.Width = static_cast<uint16_t>(std::min(width + 1, _side - x));
    cleared.Height = static_cast<uint16_t>(shelf->Height);
    const std::size_t offset = _newPixels.size();
    _newPixels.resize(offset + static_cast<std::size_t>(cleared.Width) * cleared.Height, 0);
    for (int row = 0; row < bitmap.Height; ++row) {
        std::ranges::copy(bitmap.Coverage.subspan(row * bitmap.Width, bitmap.Width),
                          &_newPixels[offset + (Border + row) * cleared.Width + Border]);
    }
    _newPatches.push_back({cleared, offset});
    return patch;
}

GlyphAtlas::Shelf* GlyphAtlas::FindRoom(int width, int height) {
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height == shelfHeight && shelf.UsedWidth + width <= _side) return &shelf;
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    if (top + shelfHeight > _side || width > _side) return nullptr;
    return &_shelves.emplace_back(Shelf{.Top = top, .Height = shelfHeight});
}

}  // namespace OstrelKethra::Platform
