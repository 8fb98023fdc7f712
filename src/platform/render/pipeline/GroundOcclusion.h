// Whether the ground hides a box wholly from the eye: a test by the height field, for what stands behind hills.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/pipeline/ViewReach.h"

namespace OstrelKethra::Platform {

// From this distance from the eye on, the ground is drawn with a vertex only every so many grid points.
struct CoarseGround {
    float From = 0.0f;
    int Step = 1;
};

// A square grid of ground heights as the terrain is drawn from it, row by row along x.
struct GroundHeights {
    std::span<const float> Heights;
    std::span<const CoarseGround> Coarser;  // Nearest first.
    int Resolution = 0;                     // Points per side.
    float Origin = 0.0f;                    // World x and z of the first point.
    float Spacing = 1.0f;                   // Metres between points.
    float Floor = -1.0e9f;                  // Ground lower than this is not drawn, and hides nothing.
};

// Err on the side of drawing: a box counts as hidden only when the ray to every one of a grid of points on its top,
// raised by a margin, passes below the lowest that the drawn ground can be somewhere on its way. That lowest is kept
// per block of the grid, taken over the block and a border wide enough to cover both the coarser meshes of the far
// ground and the gaps between the rays: a border for each coarseness, read by the distance from the eye.
// A box too wide for a grid of rays, such as the sea, is hidden when every point of it that the view can take in lies
// under the ground's horizon, read along bearings close enough that the same borders cover the gaps between them.
class GroundOcclusion {
public:
    static constexpr float Margin = 1.0f;  // Metres above the box's top that must be hidden as well.
    static constexpr float LargestHalfSide = 50.0f;
    static constexpr float NearestReach = 2.0f;  // The ground this near the eye is left out, near plane and all.

    GroundOcclusion() = default;
    explicit GroundOcclusion(const GroundHeights& ground);

    bool Hides(Vector3 eye, const Bounds& box, const ViewReach& view = {}) const;
    // The most rays that testing the box may walk out from the eye, all of them when the box is hidden: a tile of the
    // ground itself, a hundred metres across, takes some forty times what a bush does.
    static int MostRaysFor(const Bounds& box);

    bool Enabled = true;

private:
    bool HidesPoint(Vector3 eye, Vector3 target) const;
    bool HidesUnderHorizon(Vector3 eye, const Bounds& box, const ViewReach& view) const;
    bool HidesAlong(Vector3 eye, Vector2 direction, float top, float nearest, float farthest) const;
    bool IsClearOfNearPlane(Vector3 eye, float nearest) const;
    bool IsOnGrid(float x, float z) const;
    float LowestAt(float x, float z, float distance) const;
    static std::vector<float> LowestOverBlocks(const GroundHeights& ground, int blocks, int border);
    float HeightAt(float x, float z) const;

    GroundHeights _ground;
    struct Level {
        float From;
        std::vector<float> Lowest;  // One for each block.
    };
    std::vector<Level> _levels;  // Nearest first.
    int _blocks = 0;             // Per side.
};

}  // namespace OstrelKethra::Platform
