// The smaller levels of a page of icons, made here as each icon arrives, so that the driver never has to make the
// page's mips: a software one compiles a program for that the first time, which held a frame for a tenth of a second.
//
// Near its cell a level's texel stands over the icon and the clear gutter round it alone, and is made from the icon's
// own picture. Further down, a texel may stand over two cells, so the page keeps one level whole, into which each icon
// is written, and the levels below it are made from that again. The levels are those that the driver would make from
// the whole page: each texel the mean of the four above it.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/Tasks.h"
#include "platform/math/Color.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::Icons {

class PageLevels {
public:
    // `gutter` is the clear space between cells, in pixels of the largest level.
    PageLevels(int pageSide, int gutter);

    struct Rectangle {
        int Level;
        int X, Y, Width, Height;      // In the texels of that level.
        std::vector<Color32> Pixels;  // Bottom row first.
    };

    // Every rectangle of the smaller levels that the icon placed at (x, y) of the largest changes, the larger levels
    // first. `icon` is `side` pixels square, bottom row first. The rectangles are the page's own room, reused by the
    // next icon: once an icon as large has been added, adding one allocates nothing.
    std::span<const Rectangle> Add(int x, int y, int side, std::span<const Color32> icon);

    // The first level that is kept whole.
    int KeptLevel() const { return _keptLevel; }

private:
    // The icon on a clear ground whose sides are whole texels of the kept level, into `_padded`.
    void Pad(int x, int y, int side, std::span<const Color32> icon);
    void ReserveForIcons(int widest);
    void Keep(const Rectangle& rectangle);
    void AddKeptLevels();

    int _pageSide;
    int _keptLevel;
    std::vector<Color32> _kept;  // The kept level, whole.
    Rectangle _padded;
    std::vector<Rectangle> _changed;  // One a level below the largest, in order.
    std::unique_ptr<ParallelLoop> _halving = std::make_unique<ParallelLoop>();
};

}  // namespace OstrelKethra::Client::Icons
