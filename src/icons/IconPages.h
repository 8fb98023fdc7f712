// Where rendered icons live: square cells of a few page textures, filled in the order the icons arrive, so that a
// screen full of items draws them from a few textures in a few runs instead of one run per item.
#pragma once

#include <span>
#include <vector>

#include "icons/PageLevels.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::Icons {

class IconPages {
public:
    // Cells of `iconSide` pixels, with a clear gutter between them so that the smaller mip levels keep apart.
    explicit IconPages(int iconSide);

    struct Placed {
        const Texture* Tex = nullptr;
        Rect Uv;  // From the bottom left.
    };

    // `pixels` is one icon, bottom row first; a new page is opened when the last is full.
    Placed Add(std::span<const Color32> pixels);

    int PageCount() const { return static_cast<int>(_pages.size()); }
    int CellsPerPage() const { return _perRow * _perRow; }

private:
    void OpenPage();

    int _iconSide;
    int _cellStride;
    int _perRow;
    int _nextCell = 0;
    std::vector<TexturePtr> _pages;
    std::vector<PageLevels> _levels;  // Of each page.
};

}  // namespace OstrelKethra::Client::Icons
