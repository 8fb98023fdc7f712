// The square tiles of a recipe list in a column: their side, their columns and the width they take up.
#pragma once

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
};

}  // namespace OstrelKethra::Client
