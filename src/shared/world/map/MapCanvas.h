// The pixels of the map while it is painted, and how they lie over the world.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "base/Math.h"
#include "shared/core/GameConfig.h"
#include "shared/world/Plan.h"

namespace OstrelKethra::Shared {

class MonumentLayout;
struct Ruin;

namespace MapBake {

// A colour; each channel is 0..1.
struct C3 {
    float R = 0.0f, G = 0.0f, B = 0.0f;

    constexpr C3 operator+(C3 other) const { return {R + other.R, G + other.G, B + other.B}; }
    constexpr C3 operator-(C3 other) const { return {R - other.R, G - other.G, B - other.B}; }
    constexpr C3 operator*(float scale) const { return {R * scale, G * scale, B * scale}; }
    constexpr C3 operator/(float divisor) const { return {R / divisor, G / divisor, B / divisor}; }

    static constexpr C3 Lerp(C3 from, C3 to, float share) { return from + (to - from) * share; }
};

class MapCanvas {
public:
    // Paints the rows from `firstRow` on into `pixels`, whole rows of RGBA pixels that the caller keeps; what lies
    // on other rows is left out.
    MapCanvas(int size, int firstRow, std::span<uint8_t> pixels)
        : Size(size),
          FirstRow(firstRow),
          EndRow(firstRow + static_cast<int>(pixels.size() / (static_cast<size_t>(size) * 4))),
          MetresPerPixel(WorldSize / static_cast<float>(size)),
          Pixels(pixels) {}

    // The world coordinate of the middle of a pixel column or row.
    float CentreOf(int pixel) const {
        return MetresPerPixel * (static_cast<float>(pixel) + 0.5f) - GameConfig::WorldHalfSize;
    }

    void Put(int column, int row, C3 colour) {
        uint8_t* pixel =
            &Pixels[(static_cast<size_t>(row - FirstRow) * static_cast<size_t>(Size) + static_cast<size_t>(column)) *
                    4];
        pixel[0] = ToByte(colour.R);
        pixel[1] = ToByte(colour.G);
        pixel[2] = ToByte(colour.B);
        pixel[3] = 255;
    }

    void DrawRuin(const Ruin& ruin);
    void DrawMonument(const MonumentLayout& monument);

    const int Size;
    const int FirstRow, EndRow;  // Of the map, the rows painted here.
    const float MetresPerPixel;
    const std::span<uint8_t> Pixels;

private:
    static constexpr float WorldSize = 2.0f * GameConfig::WorldHalfSize;

    // Inclusive, and clipped to the map.
    struct PixelRange {
        int FirstColumn, LastColumn, FirstRow, LastRow;
    };

    static uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(std::min(std::max(0.0f, channel), 1.0f) * 255.0f + 0.5f);
    }

    int ToPx(float coordinate) const;
    PixelRange PixelsOf(const PlanRect& area) const;
    // The rows of `range` that are painted here.
    int FirstRowOf(const PixelRange& range) const { return std::max(range.FirstRow, FirstRow); }
    int LastRowOf(const PixelRange& range) const { return std::min(range.LastRow, EndRow - 1); }
    // The border is darkened by `edge`, unless the rectangle is too small to have one.
    void Rect(const PlanRect& area, C3 colour, float edge);
};

}  // namespace MapBake
}  // namespace OstrelKethra::Shared
