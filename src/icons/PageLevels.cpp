/*
 * Works out which texels of a page's smaller mip levels change when an icon is added, without
 * halving the whole page again. Add pads the icon to whole texels of the kept level, halves that
 * picture step by step down to it, writes the result into _kept, and only then rebuilds the levels
 * below, which are read from _kept. The results lie in _changed, whose entry n holds level n + 1
 * and which the next Add overwrites.
 */
#include "icons/PageLevels.h"

#include <algorithm>

#include "base/Math.h"
#include "platform/render/PictureMips.h"

namespace OstrelKethra::Client::Icons {
namespace {

constexpr bool ColourPicture = true;  // Averaged in linear light, as the page's texture is read.

// The deepest level whose texels, a power of two pixels a side, fit in the gutter: none of them reaches two cells.
int DeepestWithinGutter(int gutter, int pageSide) {
    // A gutter of 12 on a page of 1024 passes 2, 4 and 8 but not 16, so the level is 3, with
    // texels 8 pixels a side. A gutter under 2 gives 0, and the largest level itself is kept.
    int level = 0;
    while ((2 << level) <= gutter && (2 << level) <= pageSide) ++level;
    return level;
}

int RoundDown(int value, int step) {
    return value / step * step;
}

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

// Counts the largest level too: a side of 1024 has 11, the last a single texel.
int LevelCount(int pageSide) {
    int levels = 1;
    while ((pageSide >> levels) > 0) ++levels;
    return levels;
}

void Halve(const PageLevels::Rectangle& larger, PageLevels::Rectangle& smaller, ParallelLoop& loop) {
    smaller.Level = larger.Level + 1;
    smaller.X = larger.X / 2;
    smaller.Y = larger.Y / 2;
    smaller.Width = Max(larger.Width / 2, 1);
    smaller.Height = Max(larger.Height / 2, 1);
    HalvePicture(larger.Pixels, larger.Width, larger.Height, ColourPicture, smaller.Pixels, loop);
}

}  // namespace

PageLevels::PageLevels(int pageSide, int gutter)
    : _pageSide(pageSide),
      _keptLevel(DeepestWithinGutter(gutter, pageSide)),
      _kept(static_cast<std::size_t>(pageSide >> _keptLevel) * (pageSide >> _keptLevel)),
      _changed(static_cast<std::size_t>(LevelCount(pageSide) - 1)) {
    // The kept level and those below it are the same size for every icon.
    int keptSide = pageSide >> _keptLevel;
    for (int level = _keptLevel; level < std::ssize(_changed); ++level) {
        keptSide = Max(keptSide / 2, 1);
        _changed[static_cast<std::size_t>(level)].Pixels.reserve(static_cast<std::size_t>(keptSide) * keptSide);
    }
}

std::span<const PageLevels::Rectangle> PageLevels::Add(int x, int y, int side, std::span<const Color32> icon) {
    Pad(x, y, side, icon);
    const Rectangle* level = &_padded;
    for (Rectangle& smaller : std::span(_changed).first(static_cast<std::size_t>(_keptLevel))) {
        Halve(*level, smaller, *_halving);
        level = &smaller;
    }
    Keep(*level);
    AddKeptLevels();
    return _changed;
}

void PageLevels::Pad(int x, int y, int side, std::span<const Color32> icon) {
    const int texel = 1 << _keptLevel;
    // An icon of 192 that starts between two edges of 8-pixel texels covers 200 pixels, hence one
    // texel more than its rounded side.
    ReserveForIcons(Min(RoundUp(side, texel) + texel, _pageSide));
    Rectangle& padded = _padded;
    padded.Level = 0;
    padded.X = RoundDown(x, texel);
    padded.Y = RoundDown(y, texel);
    padded.Width = Min(RoundUp(x + side, texel), _pageSide) - padded.X;
    padded.Height = Min(RoundUp(y + side, texel), _pageSide) - padded.Y;
    // Clears what the icon before left here, which would otherwise show in the gutter.
    padded.Pixels.assign(static_cast<std::size_t>(padded.Width) * padded.Height, Color32{});
    for (int row = 0; row < side; ++row) {
        std::copy_n(
            icon.begin() + static_cast<std::ptrdiff_t>(row) * side, side,
            padded.Pixels.begin() + static_cast<std::ptrdiff_t>(y - padded.Y + row) * padded.Width + (x - padded.X));
    }
}

// Overwrites whole texels without touching a neighbour's: no texel is wider than the gutter, so
// the rounded rectangles of two cells may meet but not overlap. With icons of 192 at 0 and 204 and
// texels of 8, the first ends at 192 and the second begins at 200.
void PageLevels::Keep(const Rectangle& rectangle) {
    const int keptSide = _pageSide >> _keptLevel;
    for (int row = 0; row < rectangle.Height; ++row) {
        std::copy_n(rectangle.Pixels.begin() + static_cast<std::ptrdiff_t>(row) * rectangle.Width, rectangle.Width,
                    _kept.begin() + static_cast<std::ptrdiff_t>(rectangle.Y + row) * keptSide + rectangle.X);
    }
}

// Room for the levels made from an icon whose padded sides are at most `widest`, wherever on the page it lies.
void PageLevels::ReserveForIcons(int widest) {
    _padded.Pixels.reserve(static_cast<std::size_t>(widest) * widest);
    for (int level = 1; level <= _keptLevel; ++level) {
        const auto side = static_cast<std::size_t>(Max(widest >> level, 1));
        _changed[static_cast<std::size_t>(level - 1)].Pixels.reserve(side * side);
    }
}

// Small enough to be made and sent whole for every icon.
void PageLevels::AddKeptLevels() {
    const int keptSide = _pageSide >> _keptLevel;
    // The kept level is already the last, so there is nothing below it to make.
    if (_keptLevel >= std::ssize(_changed)) return;
    Rectangle& first = _changed[static_cast<std::size_t>(_keptLevel)];
    first.Level = _keptLevel + 1;
    first.X = first.Y = 0;
    first.Width = first.Height = Max(keptSide / 2, 1);
    HalvePicture(_kept, keptSide, keptSide, ColourPicture, first.Pixels, *_halving);
    for (std::size_t level = static_cast<std::size_t>(_keptLevel) + 1; level < _changed.size(); ++level)
        Halve(_changed[level - 1], _changed[level], *_halving);
}

}  // namespace OstrelKethra::Client::Icons
