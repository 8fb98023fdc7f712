#include "icons/IconPages.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/render/Texture.h"

namespace OstrelKethra::Client::Icons {
namespace {

// Pixels: 25 desktop icons, or over fifty phone ones, a page. A page takes all its memory in the driver at once, and
// a world at first shows only a few icons, so pages are kept small enough that an empty one costs little.
constexpr int PageSide = 1024;
constexpr int GutterShare = 16;  // The gutter is a sixteenth of an icon: clear down to the fourth mip level.

}  // namespace

IconPages::IconPages(int iconSide)
    : _iconSide(iconSide),
      _cellStride(iconSide + iconSide / GutterShare),
      _perRow(std::max(1, (PageSide + iconSide / GutterShare) / _cellStride)) {
    if (iconSide <= 0 || iconSide > PageSide) throw std::invalid_argument("icon side " + std::to_string(iconSide));
}

IconPages::Placed IconPages::Add(std::span<const Color32> pixels) {
    if (std::ssize(pixels) != _iconSide * _iconSide) throw std::invalid_argument("icon of the wrong size");
    if (_pages.empty() || _nextCell == CellsPerPage()) OpenPage();
    const int column = _nextCell % _perRow, row = _nextCell / _perRow;
    ++_nextCell;
    Texture& page = *_pages.back();
    const int x = column * _cellStride, y = row * _cellStride;
    page.SetRegion(x, y, _iconSide, _iconSide, pixels);
    for (const PageLevels::Rectangle& level : _levels.back().Add(x, y, _iconSide, pixels))
        page.SetLevelRegion(level.Level, level.X, level.Y, level.Width, level.Height, level.Pixels);
    const float side = static_cast<float>(_iconSide) / PageSide;
    return {&page, {static_cast<float>(x) / PageSide, static_cast<float>(y) / PageSide, side, side}};
}

void IconPages::OpenPage() {
    _pages.push_back(Texture::Create({.Name = "Icons " + std::to_string(_pages.size() + 1),
                                      .Width = PageSide,
                                      .Height = PageSide,
                                      .Mips = true,
                                      .Wrap = TextureWrap::Clamp,
                                      .Filter = TextureFilter::Trilinear}));
    // Icons that arrive after the page was first drawn are sent on their own, with their share of its smaller levels.
    _pages.back()->DropCpuCopy();
    _levels.emplace_back(PageSide, _iconSide / GutterShare);
    _nextCell = 0;
}

}  // namespace OstrelKethra::Client::Icons
