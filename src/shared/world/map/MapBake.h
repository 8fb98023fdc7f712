// Paints the map of the island: ground cover, hill shade, water, contours, ruins and monuments.
#pragma once

#include <cstdint>
#include <memory>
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

struct Prepared;

// Paints the map a band of rows at a time, so that a caller need not hold the whole picture. It reads the field, the
// layers and the monuments as it paints, so they outlive it.
class Painter {
public:
    Painter(const HeightField& field, const Layers& layers, std::span<const MonumentLayout> monuments, int size);
    ~Painter();

    // The rows from `firstRow` on, whole rows of RGBA bytes. The first row is the south edge, and each row starts in
    // the west.
    void PaintRows(int firstRow, std::span<uint8_t> rows) const;

private:
    const HeightField& _field;
    std::span<const MonumentLayout> _monuments;
    int _size;
    std::unique_ptr<const Prepared> _prepared;
};

// size * size RGBA pixels, as the painter paints them.
std::vector<uint8_t> Render(const HeightField& field, const Layers& layers, std::span<const MonumentLayout> monuments,
                            int size);

}  // namespace MapBake
}  // namespace OstrelKethra::Shared
