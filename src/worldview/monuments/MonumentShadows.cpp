/*
 * Gathers, square by square, the parts of meshes that cast shadows, welds them in a task and puts
 * the results into the scene as casters. AddSquare fills `_squares` and `_welds` in step, so a
 * square has the same index in both. BeginWelding gives `_welds` away, so all squares must be
 * added before it.
 */
#include "worldview/monuments/MonumentShadows.h"

#include <algorithm>
#include <utility>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {

MeshData MonumentShadows::Outline(MeshData& data) {
    MeshData outline;
    outline.Positions = data.Positions.ShareOf();
    for (SubMesh& subMesh : data.SubMeshes)
        outline.SubMeshes.push_back({.Indices = subMesh.Indices.ShareOf(), .Topology = subMesh.Topology});
    return outline;
}

void MonumentShadows::AddSquare(std::span<MeshRenderer* const> renderers, std::vector<MeshData> outlines) {
    Square& square = _squares.emplace_back(Square{ShadowGathering(_parent), {}});
    auto& parts = _welds->Parts.emplace_back();
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        std::vector<CombinePart> own = square.Gathering.Choose(*renderers[index]);
        // A renderer that gives no parts stays out of `Giving`, and so keeps its shadow mode.
        if (own.empty()) continue;
        // A deque leaves its elements where they are as it grows at the end, so the `Source`
        // pointers into it hold; a vector could move the outlines.
        const MeshData& outline = _welds->Outlines.emplace_back(std::move(outlines[index]));
        for (CombinePart& part : own) part.Source = &outline;
        parts.push_back(std::move(own));
        square.Giving.push_back(renderers[index]);
    }
}

void MonumentShadows::BeginWelding() {
    if (!_welds) return;
    if (std::ranges::all_of(_squares, [](const Square& square) { return square.Giving.empty(); })) {
        _squares.clear();
        _welds.reset();
        return;
    }
    _welding = JoinedTask<std::vector<MeshData>>([welds = _welds] {
        std::vector<MeshData> shapes;
        for (const auto& square : welds->Parts) {
            ShadowWelding welding;
            for (const auto& own : square) welding.Add(own);
            shapes.push_back(welding.Take());
        }
        // The meshes may have let go of the points they shared with the outlines: they go here.
        *welds = {};
        return shapes;
    });
    // The task now holds the outlines alone, and the null pointer makes a second call return at
    // once.
    _welds.reset();
}

bool MonumentShadows::PlaceIfWelded() {
    if (!_welding) return true;
    if (!_welding.IsDone()) return false;
    Place();
    return true;
}

void MonumentShadows::Place() {
    if (!_welding) return;
    std::vector<MeshData> shapes = _welding.Take();
    // Even a square without parts was given a shape, so the indices match.
    for (std::size_t index = 0; index < _squares.size(); ++index) {
        Square& square = _squares[index];
        if (MeshRenderer* caster = square.Gathering.Finish("Mon shadow", std::move(shapes[index]))) {
            caster->GetMesh()->DropCpuCopy();
            caster->GetMesh()->SendToGpu();
        }
        for (MeshRenderer* renderer : square.Giving) renderer->Shadows = ShadowMode::Off;
    }
    _squares.clear();
}

}  // namespace OstrelKethra::Client
