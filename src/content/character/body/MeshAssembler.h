// Gathers pieces of surface into one skinned mesh, splitting vertices where regions or texture charts meet.
#pragma once

#include <functional>

#include "content/character/body/BodySurface.h"

namespace OstrelKethra::Client::CharacterArt {

// The submeshes of every character mesh, and the materials that go with them.
enum class Slot : std::uint8_t { Skin, Cloth, Hair, Eye };
inline constexpr std::size_t SlotCount = 4;

// Vertices, of which the facets may use only some.
struct Patch {
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Color> Colors;
    std::vector<BoneWeight> Weights;
    std::vector<Facet> Facets;
};

// Lays a patch flat. Facets on one chart share their vertices; a chart's number is below 16.
struct Unwrapping {
    std::function<int(const Facet&)> ChartOf = [](const Facet&) { return 0; };
    std::function<Vector2(int chart, int vertex)> UvOf = [](int, int) { return Vector2::Zero; };
};

void AppendPatch(MeshData& mesh, const Patch& patch, Slot slot, const Unwrapping& unwrapping = {});

}  // namespace OstrelKethra::Client::CharacterArt
