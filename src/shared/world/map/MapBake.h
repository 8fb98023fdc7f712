// Paints the map of the island: ground cover, hill shade, water, contours, ruins and monuments.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "shared/world/monuments/MonumentLayout.h"

namespace OstrelKethra::Shared {

class GroundCover;
class HeightField;

namespace MapBake {

// The ground cover's shares, indexed like the heights. Without them all the land is grass.
struct Layers {
    static Layers Of(const GroundCover& cover);

    int Res = 0;
    std::span<const float> Forest, Sand, Damp, Rock, Dirt;
};

// size * size RGBA pixels. The first row is the south edge, and each row starts in the west.
std::vector<uint8_t> Render(const HeightField& field, const Layers& layers, std::span<const MonumentLayout> monuments,
                            int size);
// The same into `pixels`, which holds size * size * 4 bytes: a caller that keeps the picture in another type of the
// same bytes paints it in place, and the island's picture is held once.
void RenderInto(const HeightField& field, const Layers& layers, std::span<const MonumentLayout> monuments, int size,
                std::span<uint8_t> pixels);

}  // namespace MapBake
}  // namespace OstrelKethra::Shared
