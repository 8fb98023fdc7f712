// Noise that repeats once over the unit square, for textures that tile. Values lie in 0..1.
#pragma once

#include "platform/math/Vector2.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::WorldArt::Tiling {

// How many features fit across and up.
struct Grid {
    int Across;
    int Up;

    constexpr Grid(int both) : Across(both), Up(both) {}
    constexpr Grid(int across, int up) : Across(across), Up(up) {}
};

// The nearest of some scattered points, in units of the grid.
struct Cell {
    float Distance = 0;
    float Border = 0;  // 0 where two points are equally near.
    float Id = 0;      // Random for each point.
    Vector2 Offset;    // From the point.
};

float Hash(int x, int y, int seed);
float Noise(Vector2 uv, Grid grid, int seed);
float Fbm(Vector2 uv, Grid grid, int octaves, int seed);
Cell Cells(Vector2 uv, Grid grid, int seed);
// The point, pushed about by up to `reach` either way.
Vector2 Warp(Vector2 uv, Grid grid, float reach, int seed);

}  // namespace OstrelKethra::Client::WorldArt::Tiling
