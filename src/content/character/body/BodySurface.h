// The skin of the reference figure as one connected surface. Both levels of detail index the same vertices, and so do
// the clothes, which are cut from it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "avatar/gear/BodyRegion.h"
#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CharacterArt {

using VertexLoop = std::vector<int>;

// A quad, or a triangle that repeats its last corner.
struct Facet {
    std::array<int, 4> Corners{};
    BodyRegion Region = BodyRegion::Torso;

    int CornerCount() const { return Corners[2] == Corners[3] ? 3 : 4; }
    Vector3 Centre(std::span<const Vector3> positions) const;
    // As long as twice the facet's area.
    Vector3 AreaNormal(std::span<const Vector3> positions) const;
};

enum class Detail : std::uint8_t { Fine, Coarse };

struct BodySurface {
    std::vector<Vector3> Positions;
    std::vector<BoneWeight> Weights;
    std::vector<Facet> Fine;
    std::vector<Facet> Coarse;

    const std::vector<Facet>& Facets(Detail detail) const { return detail == Detail::Fine ? Fine : Coarse; }
    // Weighted for where it lies on the body.
    int AddVertex(Vector3 position);
    // Joins rows of equal length that start at `first` into a tube. Every other row and column makes the coarse one.
    void AddTube(int first, int rows, int columns, BodyRegion region, bool insideOut = false);
};

BodySurface BuildBodySurface();

std::vector<Vector3> SmoothNormals(std::span<const Vector3> positions, std::span<const Facet> facets);

// Draws each vertex towards the mean of its neighbours, by its share, so many times.
void Relax(std::span<Vector3> positions, std::span<const Facet> facets, std::span<const float> shares, int passes);

}  // namespace OstrelKethra::Client::CharacterArt
