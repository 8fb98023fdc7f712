/*
 * Builds the reference skin and holds the tools that work on its vertices and facets.
 * BuildBodySurface subdivides the body's cage first and then hands that surface to AddHead.
 * Positions and weights grow together, one entry each per vertex, while SmoothNormals and Relax
 * take plain spans whose facets must index the positions given.
 */
#include "content/character/body/BodySurface.h"

#include <algorithm>

#include "content/character/body/BodyCage.h"
#include "content/character/body/HeadShape.h"
#include "content/character/body/SkinWeights.h"

namespace OstrelKethra::Client::CharacterArt {

Vector3 Facet::Centre(std::span<const Vector3> positions) const {
    Vector3 sum;
    for (int i = 0; i < CornerCount(); ++i) sum += positions[Corners[i]];
    return sum / static_cast<float>(CornerCount());
}

// The cross product of the two diagonals. A triangle's repeated corner turns the second diagonal
// into an edge, and the length rule still holds.
Vector3 Facet::AreaNormal(std::span<const Vector3> positions) const {
    return Vector3::Cross(positions[Corners[2]] - positions[Corners[0]], positions[Corners[3]] - positions[Corners[1]]);
}

int BodySurface::AddVertex(Vector3 position) {
    Positions.push_back(position);
    Weights.push_back(SkinWeights::At(position).Packed());
    return static_cast<int>(Positions.size()) - 1;
}

// Columns wrap round, rows do not. The coarse tube ends level with the fine one only if `rows` is
// odd, and closes properly only if `columns` is even: 5 rows give coarse bands 0 to 2 and 2 to 4.
void BodySurface::AddTube(int first, int rows, int columns, BodyRegion region, bool insideOut) {
    const auto at = [=](int row, int column) { return first + row * columns + column % columns; };
    for (const int step : {1, 2}) {
        for (int row = 0; row + step < rows; row += step) {
            for (int column = 0; column < columns; column += step) {
                Facet facet{
                    {at(row, column), at(row, column + step), at(row + step, column + step), at(row + step, column)},
                    region};
                if (insideOut) std::ranges::reverse(facet.Corners);
                (step == 1 ? Fine : Coarse).push_back(facet);
            }
        }
    }
}

BodySurface BuildBodySurface() {
    BodySurface surface = BuildBodyCage().Subdivided();
    AddHead(surface);
    return surface;
}

std::vector<Vector3> SmoothNormals(std::span<const Vector3> positions, std::span<const Facet> facets) {
    std::vector<Vector3> normals(positions.size());
    for (const Facet& facet : facets) {
        // Facets of a finger are so small that their normals would count as having no length.
        const Vector3 normal = (facet.AreaNormal(positions) * 1e4f).Normalized();
        // Every facet counts equally, whatever its size, and a triangle's repeated corner counts
        // once.
        for (int i = 0; i < facet.CornerCount(); ++i) normals[facet.Corners[i]] += normal;
    }
    for (Vector3& normal : normals) normal = normal.NormalizedOr(Vector3::Up);
    return normals;
}

// The target is the mean of the centres of the facets round a vertex. A pass takes all its sums
// before it moves a vertex, so none sees a neighbour's new place early. A share of 0 pins a
// vertex.
void Relax(std::span<Vector3> positions, std::span<const Facet> facets, std::span<const float> shares, int passes) {
    std::vector<Vector3> sums(positions.size());
    std::vector<float> counts(positions.size());
    for (int pass = 0; pass < passes; ++pass) {
        std::ranges::fill(sums, Vector3::Zero);
        std::ranges::fill(counts, 0.0f);
        for (const Facet& facet : facets) {
            const Vector3 centre = facet.Centre(positions);
            for (const int corner : facet.Corners) {
                sums[corner] += centre;
                ++counts[corner];
            }
        }
        for (std::size_t i = 0; i < positions.size(); ++i) {
            if (counts[i] > 0.0f) positions[i] = Vector3::Lerp(positions[i], sums[i] / counts[i], shares[i]);
        }
    }
}

}  // namespace OstrelKethra::Client::CharacterArt
