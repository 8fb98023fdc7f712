/*
 * Copies a patch's facets into one slot of the mesh, adding a vertex the first time a facet needs
 * it on a given chart and in a given region. Facets that agree on both share the copy, and
 * vertices without facets are left out.
 */
#include "content/character/body/MeshAssembler.h"

#include <utility>

namespace OstrelKethra::Client::CharacterArt {
namespace {

// The mesh's vertices that stand for one of the patch's, chained from the latest back.
struct Copy {
    int Chart;
    BodyRegion Region;
    int Earlier;
};

}  // namespace

void AppendPatch(MeshData& mesh, const Patch& patch, Slot slot, const Unwrapping& unwrapping) {
    const int first = mesh.VertexCount();
    std::vector<Copy> copies;
    std::vector<int> latestCopy(patch.Positions.size(), -1);
    const auto copyOf = [&](int vertex, int chart, BodyRegion region) {
        for (int copy = latestCopy[vertex]; copy >= 0; copy = copies[copy].Earlier) {
            if (copies[copy].Chart == chart && copies[copy].Region == region) return first + copy;
        }
        // Entry n of `copies` is mesh vertex first + n, so the number has to be taken before
        // Positions grows.
        copies.push_back({chart, region, std::exchange(latestCopy[vertex], mesh.VertexCount() - first)});
        mesh.Positions.push_back(patch.Positions[vertex]);
        mesh.Normals.push_back(patch.Normals[vertex]);
        mesh.Colors.push_back(patch.Colors[vertex]);
        mesh.BoneWeights.push_back(patch.Weights[vertex]);
        mesh.Uv0.push_back(unwrapping.UvOf(chart, vertex));
        mesh.Uv3.emplace_back(static_cast<float>(region), 0.0f, 0.0f, 0.0f);
        return mesh.VertexCount() - 1;
    };

    // Comes before the reference below is taken, since resizing may move the submeshes.
    mesh.SubMeshes.resize(SlotCount);
    std::vector<int>& indices = mesh.SubMeshes[static_cast<std::size_t>(slot)].Indices;
    for (const Facet& facet : patch.Facets) {
        const int chart = unwrapping.ChartOf(facet);
        std::array<int, 4> corners{};
        for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = copyOf(facet.Corners[i], chart, facet.Region);
        indices.insert(indices.end(), {corners[0], corners[1], corners[2]});
        // A triangle repeats a corner as its fourth, which finds the copy already made.
        if (facet.CornerCount() == 4) indices.insert(indices.end(), {corners[0], corners[2], corners[3]});
    }
}

}  // namespace OstrelKethra::Client::CharacterArt
