// A rough mesh of rings joined into tubes, which one round of subdivision turns into smooth skin. Facets may be added
// with either winding.
#pragma once

#include "content/character/body/BodySurface.h"
#include "content/character/body/SkinWeights.h"

namespace OstrelKethra::Client::CharacterArt {

// A cross-section: `Across` and `Up` are its two radii, and `Down` the one opposite `Up`.
struct Section {
    Vector3 Centre;
    Vector3 Across;
    Vector3 Up;
    Vector3 Down;
    float Squareness = 0.0f;  // From an ellipse at 0 to nearly a rectangle at 1.

    // Point `index` of `count`, from `Across` round by `Up`, placed so that the subdivided skin has these radii.
    Vector3 Point(float index, int count) const;
};

// The facets that are left out of a tube where a limb branches off. Columns may run past the end of a ring.
struct TubeHole {
    int FirstRow = 0;
    int Rows = 0;
    int FirstColumn = 0;
    int Columns = 0;

    bool Covers(int row, int column, int ringSize) const;
    VertexLoop Rim(std::span<const VertexLoop> rings) const;
};

class Cage {
public:
    int Add(Vector3 position, const SkinWeights& weights);
    int Add(Vector3 position) { return Add(position, SkinWeights::At(position)); }
    void AddFacet(std::array<int, 4> corners, BodyRegion region) { _facets.push_back({corners, region}); }

    // Joins `rings[row]` to the next ring, corner to corner.
    void AddBand(std::span<const VertexLoop> rings, int row, BodyRegion region, std::span<const TubeHole> holes);
    // Joins two loops without a twist, wherever each starts and whichever way it runs. `to` is at least as long.
    void Bridge(const VertexLoop& from, const VertexLoop& to, BodyRegion region);
    // Closes a loop of even length with quads round one new vertex.
    void Cap(const VertexLoop& loop, int apex, BodyRegion region);

    // The cage's own facets become the coarse level.
    BodySurface Subdivided();

private:
    struct Edge {
        int From = 0;
        int To = 0;
        std::array<int, 2> Facets{-1, -1};
    };

    float Twist(const VertexLoop& from, const VertexLoop& to) const;
    void FindEdges();
    int EdgeBetween(int from, int to) const;
    void TurnFacetsOutwards();
    std::vector<Vector3> SubdividedPositions() const;
    std::vector<BoneWeight> SubdividedWeights() const;

    std::vector<Vector3> _positions;
    std::vector<SkinWeights> _weights;
    std::vector<Facet> _facets;
    std::vector<Edge> _edges;
    std::vector<std::vector<int>> _edgesAtVertex;
};

}  // namespace OstrelKethra::Client::CharacterArt
