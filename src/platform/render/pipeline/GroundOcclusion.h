// Whether the ground hides a box wholly from the eye: a test by the height field, for large things behind hills.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Bounds.h"

namespace OstrelKethra::Platform {

// A square grid of ground heights as the terrain is drawn from it, row by row along x.
struct GroundHeights {
    std::span<const float> Heights;
    int Resolution = 0;     // Points per side.
    float Origin = 0.0f;    // World x and z of the first point.
    float Spacing = 1.0f;   // Metres between points.
    float Floor = -1.0e9f;  // Ground lower than this is not drawn, and hides nothing.
};

// Err on the side of drawing: a box counts as hidden only when the ray to every one of a grid of points on its top,
// raised by a margin, passes below the lowest that the drawn ground can be somewhere on its way. That lowest is kept
// per block of the grid, taken over the block and a border wide enough to cover both the coarser meshes of the far
// ground and the gaps between the rays.
class GroundOcclusion {
public:
    static constexpr float Margin = 1.0f;          // Metres above the box's top that must be hidden as well.
    static constexpr float SmallestRadius = 4.0f;  // Smaller things are not worth the rays.
    static constexpr float LargestHalfSide = 50.0f;
    static constexpr float NearestReach = 2.0f;  // The ground this near the eye is left out, near plane and all.

    GroundOcclusion() = default;
    explicit GroundOcclusion(const GroundHeights& ground);

    bool Hides(Vector3 eye, const Bounds& box) const;

    bool Enabled = true;

private:
    bool HidesPoint(Vector3 eye, Vector3 target) const;
    float LowestAt(float x, float z) const;
    float HeightAt(float x, float z) const;

    GroundHeights _ground;
    std::vector<float> _lowest;  // One for each block.
    int _blocks = 0;             // Per side.
};

}  // namespace OstrelKethra::Platform
