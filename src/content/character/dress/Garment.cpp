/*
 * Makes a garment out of a part of the skin. The covered facets are cut out, their open edges
 * found, the cloth smoothed and lifted, and the border closed by a strip back to the skin. The
 * garment's functions are asked about the reference figure, while positions and normals come from
 * the physique being dressed, so one description can be laid on different bodies. The skin's
 * positions are copied before draping moves them, and the border is found before the hem adds
 * facets of its own.
 */
#include "content/character/dress/Garment.h"

#include <algorithm>
#include <optional>

#include "content/character/body/Skeleton.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

constexpr float HemShade = 0.3f;
constexpr float TextureMetres = 0.5f;  // The length of one repeat.

using Edge = std::pair<int, int>;

// The covered facets with only their own vertices. `sources` gets each one's number on the surface.
Patch CutOut(const Garment& garment, const BodySurface& surface, const Physique& physique, Detail detail,
             std::vector<int>& sources) {
    Patch patch;
    // Holds -1 until a covered facet first uses the vertex, so each is copied once and numbered in
    // order of first use.
    std::vector<int> renumbered(surface.Positions.size(), -1);
    for (Facet facet : surface.Facets(detail)) {
        // The facet's centre decides, so a facet is taken whole or not at all and the hem follows
        // the facets' edges.
        if (!garment.Covers(facet.Region, OnRight(facet.Centre(surface.Positions)))) continue;
        for (int& corner : facet.Corners) {
            if (renumbered[corner] < 0) {
                renumbered[corner] = static_cast<int>(sources.size());
                sources.push_back(corner);
                patch.Positions.push_back(physique.Positions[corner]);
                patch.Weights.push_back(surface.Weights[corner]);
                patch.Colors.push_back(garment.Dye(OnRight(surface.Positions[corner])));
            }
            corner = renumbered[corner];
        }
        patch.Facets.push_back({facet.Corners, garment.Region});
    }
    return patch;
}

// Two neighbours run along their common edge in opposite directions, so an edge without its
// reverse is on the border. Facets 0 1 2 and 0 2 3 share 2-0 and 0-2, which leaves 0-1, 1-2, 2-3
// and 3-0. This needs facets that are all wound the same way.
std::vector<Edge> OpenEdges(const std::vector<Facet>& facets) {
    std::vector<Edge> edges;
    for (const Facet& facet : facets) {
        for (int i = 0; i < facet.CornerCount(); ++i)
            edges.emplace_back(facet.Corners[i], facet.Corners[(i + 1) % facet.CornerCount()]);
    }
    std::ranges::sort(edges);
    std::vector<Edge> open;
    std::ranges::copy_if(edges, std::back_inserter(open),
                         [&](Edge edge) { return !std::ranges::binary_search(edges, Edge(edge.second, edge.first)); });
    return open;
}

// Cloth bridges the body's hollows, but never sinks into it.
void Drape(Patch& patch, const Garment& garment, const std::vector<Edge>& border, int smoothing,
           const std::vector<Vector3>& normals, const std::vector<Vector3>& references) {
    std::vector<float> freedom(patch.Positions.size(), 1.0f);
    // The border runs in closed loops, where the end of one edge starts another, so marking the
    // starts is enough.
    for (const Edge& edge : border) freedom[edge.first] = 0.0f;
    std::vector<Vector3> relaxed = patch.Positions;
    Relax(relaxed, patch.Facets, freedom, smoothing);
    for (std::size_t i = 0; i < relaxed.size(); ++i) {
        // Of the smoothing, just the outward part counts. With a lift of 5 mm, a vertex smoothed 4
        // mm outwards ends 9 mm off the skin, and one smoothed 4 mm inwards still ends at 5. A
        // negative lift does go beneath the skin, which the hairline uses.
        const float bridging = Max(Vector3::Dot(relaxed[i] - patch.Positions[i], normals[i]), 0.0f);
        patch.Positions[i] += normals[i] * (bridging + garment.Lift(references[i]));
    }
    patch.Normals = SmoothNormals(patch.Positions, patch.Facets);
}

// Turns the border back to the skin, so that one cannot look in.
void AddHem(Patch& patch, const std::vector<Edge>& border, const std::vector<Vector3>& skin) {
    // Filled for border vertices alone. The facets wait for a second loop because they need the
    // inner vertex of both ends.
    std::vector<int> inner(patch.Positions.size());
    for (const auto& [from, to] : border) {
        inner[from] = static_cast<int>(patch.Positions.size());
        patch.Positions.push_back(skin[from]);
        patch.Normals.push_back(patch.Normals[from]);
        patch.Weights.push_back(patch.Weights[from]);
        patch.Colors.push_back(patch.Colors[from].ScaledRgb(HemShade));
    }
    // The strip runs along each edge backwards, as a neighbouring facet would, and so faces the
    // right way. If nothing is covered the border is empty, and the first facet is not read.
    for (const auto& [from, to] : border)
        patch.Facets.push_back({{to, from, inner[from], inner[to]}, patch.Facets[0].Region});
}

// Each facet is seen along the axis that it faces most, which keeps the threads one size everywhere.
Unwrapping UnwrapAsBox(const Patch& patch) {
    // Both functions refer to the patch, which must outlive them.
    return {[&patch](const Facet& facet) {
                const Vector3 facing = facet.AreaNormal(patch.Positions).Abs();
                return facing.Z == facing.MaxComponent() ? 2 : facing.Y > facing.X ? 1 : 0;
            },
            [&patch](int axis, int vertex) {
                const Vector3 point = patch.Positions[vertex] / TextureMetres;
                return axis == 2 ? point.XY() : axis == 1 ? point.XZ() : Vector2(point.Z, point.Y);
            }};
}

}  // namespace

void AppendGarment(MeshData& mesh, const Garment& garment, const BodySurface& surface, const Physique& physique,
                   Detail detail) {
    // The larger value is the coarser, so a garment is never cut finer than its Finest.
    detail = std::max(detail, garment.Finest);
    std::vector<int> sources;
    Patch patch = CutOut(garment, surface, physique, detail, sources);
    const std::vector<Vector3> skin = patch.Positions;
    std::vector<Vector3> normals;
    std::vector<Vector3> references;
    for (const int source : sources) {
        normals.push_back(physique.Normals[source]);
        references.push_back(OnRight(surface.Positions[source]));
    }
    const std::vector<Edge> border = OpenEdges(patch.Facets);
    Drape(patch, garment, border, detail == Detail::Fine ? garment.Smoothing : 0, normals, references);
    AddHem(patch, border, skin);
    // Only armour is textured.
    AppendPatch(mesh, patch, garment.Material, garment.Region == BodyRegion::Shell ? UnwrapAsBox(patch) : Unwrapping());
}

}  // namespace OstrelKethra::Client::CharacterArt
