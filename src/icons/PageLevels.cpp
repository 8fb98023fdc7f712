#include "icons/PageLevels.h"

#include <algorithm>

#include "base/Math.h"
#include "platform/render/PictureMips.h"

namespace OstrelKethra::Client::Icons {
namespace {

constexpr bool ColourPicture = true;  // Averaged in linear light, as the page's texture is read.

// The deepest level whose texels, a power of two pixels a side, fit in the gutter: none of them reaches two cells.
int DeepestWithinGutter(int gutter, int pageSide) {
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

PageLevels::Rectangle Halved(const PageLevels::Rectangle& larger) {
    return {.Level = larger.Level + 1,
            .X = larger.X / 2,
            .Y = larger.Y / 2,
            .Width = Max(larger.Width / 2, 1),
            .Height = Max(larger.Height / 2, 1),
            .Pixels = HalvedPicture(larger.Pixels, larger.Width, larger.Height, ColourPicture)};
}

}  // namespace

PageLevels::PageLevels(int pageSide, int gutter)
    : _pageSide(pageSide),
      _keptLevel(DeepestWithinGutter(gutter, pageSide)),
      _kept(static_cast<std::size_t>(pageSide >> _keptLevel) * (pageSide >> _keptLevel)) {}

std::vector<PageLevels::Rectangle> PageLevels::Add(int x, int y, int side, std::span<const Color32> icon) {
    std::vector<Rectangle> changed;
    Rectangle level = Padded(x, y, side, icon);
    while (level.Level < _keptLevel) {
        level = Halved(level);
        changed.push_back(level);
    }
    Keep(level);
    AddKeptLevels(changed);
    return changed;
}

PageLevels::Rectangle PageLevels::Padded(int x, int y, int side, std::span<const Color32> icon) const {
    const int texel = 1 << _keptLevel;
    Rectangle padded{.Level = 0, .X = RoundDown(x, texel), .Y = RoundDown(y, texel)};
    padded.Width = Min(RoundUp(x + side, texel), _pageSide) - padded.X;
    padded.Height = Min(RoundUp(y + side, texel), _pageSide) - padded.Y;
    padded.Pixels.resize(static_cast<std::size_t>(padded.Width) * padded.Height);
    for (int row = 0; row < side; ++row) {
        std::copy_n(
            icon.begin() + static_cast<std::ptrdiff_t>(row) * side, side,
            padded.Pixels.begin() + static_cast<std::ptrdiff_t>(y - padded.Y + row) * padded.Width + (x - padded.X));
    }
    return padded;
}

void PageLevels::Keep(const Rectangle& rectangle) {
    const int keptSide = _pageSide >> _keptLevel;
    for (int row = 0; row < rectangle.Height; ++row) {
        std::copy_n(rectangle.Pixels.begin() + static_cast<std::ptrdiff_t>(row) * rectangle.Width, rectangle.Width,
                    _kept.begin() + static_cast<std::ptrdiff_t>(rectangle.Y + row) * keptSide + rectangle.X);
    }
}

// Small enough to be made and sent whole for every icon.
void PageLevels::AddKeptLevels(std::vector<Rectangle>& changed) const {
    const int keptSide = _pageSide >> _keptLevel;
    Rectangle level{.Level = _keptLevel, .X = 0, .Y = 0, .Width = keptSide, .Height = keptSide, .Pixels = _kept};
    while (level.Width > 1 || level.Height > 1) {
        level = Halved(level);
        changed.push_back(level);
    }
}

}  // namespace OstrelKethra::Client::Icons
