// The glyphs that the interface has drawn, each at the exact pixel size it was drawn at, packed into one picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/gui/text/Font.h"

namespace OstrelKethra::Platform {

// Where a glyph lies in the atlas, with a blank border, and where that patch goes relative to the pen (y down).
struct AtlasPatch {
    uint16_t X = 0, Y = 0;
    uint16_t Width = 0, Height = 0;
    int16_t OffsetX = 0, OffsetY = 0;
};

class GlyphAtlas {
public:
    // Wide enough for every glyph of a frame of the largest window, whose small buttons' texts are drawn at 182 px
    // and its title at 511: a side of 2048 ran full there every frame. A device that takes no textures that wide
    // gets an atlas as wide as it takes.
    static constexpr int LargestSide = 4096;
    static constexpr int SubpixelSteps = 4;
    static constexpr int MaxPixelSize = 511;

    explicit GlyphAtlas(int side = LargestSide) : _side(side) {}

    // An empty patch when the atlas has run full; it then starts over at the next BeginFrame.
    AtlasPatch Find(FontGlyph glyph, int pixelSize, int subpixelStep);

    // Starts over, empty, where the atlas ran full or where its side is to change: `largestTexture` is the widest
    // picture that the device takes.
    void BeginFrame(int largestTexture = LargestSide);

    // Of the square picture that the patches lie in, in pixels.
    int Side() const { return _side; }

    // How far down from the top the shelves reach: the rows of the atlas that hold glyphs.
    int RowsInUse() const { return _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height; }

    // Hands `upload` each rectangle written since the last call, with its pixels (rows from the top, each as wide as
    // the rectangle), then forgets them: the atlas keeps no picture of its own beside the GPU's.
    template <typename Upload>
    void SendNewPatches(Upload&& upload) {
        for (const NewPatch& patch : _newPatches) upload(patch.Place, _newPixels.data() + patch.Offset);
        _newPatches.clear();
        _newPixels.clear();
    }

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    struct NewPatch {
        AtlasPatch Place;
        std::size_t Offset;  // Into _newPixels.
    };

    AtlasPatch Insert(const GlyphBitmap& bitmap);
    Shelf* FindRoom(int width, int height);

    std::unordered_map<uint32_t, AtlasPatch> _patches;
    std::vector<Shelf> _shelves;
    std::vector<NewPatch> _newPatches;
    std::vector<uint8_t> _newPixels;
    int _side;
    bool _full = false;
};

}  // namespace OstrelKethra::Platform
