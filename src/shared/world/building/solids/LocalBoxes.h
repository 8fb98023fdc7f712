// Turns boxes given in a structure's own frame into its solids in the world.
#pragma once

#include <span>
#include <vector>

#include "shared/world/building/RoofShape.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared::Build {

struct Interval {
    float Low = 0.0f;
    float High = 0.0f;
};

constexpr Interval Centred(float half) {
    return {-half, half};
}

// A box on a wall's line, measured from the middle of the wall's foot.
struct EdgeBounds {
    Interval Along;
    Interval Up;
    Interval Across;  // Along the edge's normal.
};

// `Along` follows the edge's axis. On a free edge the box becomes a hull.
SolidPtr EdgeLocalBox(const Structure& piece, const EdgeBounds& box);
// The same, except that `Along` follows +z on a wall that runs along z.
SolidPtr EdgeBox(const Structure& piece, const EdgeBounds& box);
// A hull on any edge, so that it can take a sloping top.
SolidPtr EdgeLocalPrism(const Structure& piece, const EdgeBounds& box, std::vector<TopPlane> planes);

// A box that turns with the structure's facing.
SolidPtr FacingBox(const Structure& structure, FacingRect area, Interval up);
// These two take world positions and heights.
SolidPtr SquareColumn(const Structure& structure, PlanVec centre, float half, Interval height);
SolidPtr Prism(const Structure& structure, std::span<const PlanVec> poly, Interval height,
               std::vector<TopPlane> planes = {});

// Each marks the solid and hands it back.
SolidPtr Platform(SolidPtr solid);
SolidPtr LowPlatform(SolidPtr solid);
SolidPtr Passable(SolidPtr solid);
SolidPtr SeeThrough(SolidPtr solid);

}  // namespace OstrelKethra::Shared::Build
