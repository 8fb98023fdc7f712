// The layout and the painting of the eight tiles that decals are cut from. Most are grey, for a decal's tint to colour.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::DecalAtlas {

enum Tile { Hole, WoodHole, MetalHole, Blood, Scuff, OtherBlood, OtherHole, OtherScuff };

inline constexpr int DecalCols = 4;
inline constexpr int DecalRows = 2;
inline constexpr int TileSize = 128;  // Pixels.

// In texture coordinates.
Rect DecalTile(int tile);
// Row 0 is the atlas's bottom row.
Color PixelAt(int column, int row);

}  // namespace OstrelKethra::Client::DecalAtlas
