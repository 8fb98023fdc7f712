// The square tiles of a recipe list in a column: their side, their columns and the width they take up.
#pragma once

#include "platform/math/Rect.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct TileGrid {
    float Tile = 0.0f;  // Pixels, a tile's side.
    float Step = 0.0f;  // Pixels, from one tile to the next.
    int Columns = 1;

    // Tiles of about 80u, between 60u and 96u, filling a column of this width.
    static TileGrid Fit(float width, float unit);

    // The column's width cut down to its tiles and the room of the scroll bar, so that a narrow column that holds
    // one tile does not leave the panel beside it short.
    float UsedWidth(float width) const;
    int Rows(int count) const;

    // The tile of the list's entry at `index`, in the grid's own space with the grid scrolled by `scroll` pixels.
    Rect TileAt(int index, float scroll) const;
    // Whether any of a tile shows in a grid of this height.
    static bool Shows(const Rect& tile, float height) { return tile.YMax() >= 0.0f && tile.Y <= height; }
};

}  // namespace OstrelKethra::Client
