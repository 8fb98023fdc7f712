/*
 * Fits square tiles to a column's width, then maps list indexes to scrolled rectangles.
 */
#include "screens/items/TileGrid.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float Gap = 6.0f, TileTarget = 80.0f, MinTile = 60.0f, MaxTile = 96.0f;

}  // namespace

TileGrid TileGrid::Fit(float width, float unit) {
    const float gap = Gap * unit;
    // Width 500 at unit 1 guesses 506 / 86 = 5 columns, so a tile is 101 - 6 = 95.
    const int guess = Max(1, FloorToInt((width + gap) / (gap + TileTarget * unit)));
    const float tile =
        Clamp(std::floor((width + gap) / static_cast<float>(guess)) - gap, MinTile * unit, MaxTile * unit);
    const float step = tile + gap;
    // Counted again because the clamp may have changed the tile; at least 1, since Rows and TileAt
    // divide by it.
    return {tile, step, Max(1, FloorToInt((width + gap) / step))};
}

float TileGrid::UsedWidth(float width) const {
    return Min(width, Step * static_cast<float>(Columns));
}

int TileGrid::Rows(int count) const {
    return (count + Columns - 1) / Columns;
}

Rect TileGrid::TileAt(int index, float scroll) const {
    const int column = index % Columns, row = index / Columns;
    return {Step * static_cast<float>(column), Step * static_cast<float>(row) - scroll, Tile, Tile};
}

}  // namespace OstrelKethra::Client
