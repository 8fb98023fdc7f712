// The glyphs that the interface has drawn, each at the exact pixel size it was drawn at, packed into one picture.
#pragma once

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
    static constexpr int Side = 2048;
    static constexpr int SubpixelSteps = 4;
    static constexpr int MaxPixelSize = 511;

    // An empty patch when the atlas has run full; it then starts over at the next BeginFrame.
    AtlasPatch Find(FontGlyph glyph, int pixelSize, int subpixelStep);

    void BeginFrame();

    struct Rows {
        int First = 0;
        int Count = 0;
        const uint8_t* Pixels = nullptr;
    };

    // The rows written since the last call.
    Rows TakeChangedRows();

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    AtlasPatch Insert(const GlyphBitmap& bitmap);
    Shelf* FindRoom(int width, int height);

    std::vector<uint8_t> _pixels = std::vector<uint8_t>(Side * Side);
    std::unordered_map<uint32_t, AtlasPatch> _patches;
    std::vector<Shelf> _shelves;
    int _changedFrom = Side;
    int _changedTo = 0;
    bool _full = false;
};

}  // namespace OstrelKethra::Platform
