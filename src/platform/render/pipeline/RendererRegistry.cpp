#include "platform/render/pipeline/RendererRegistry.h"

#include <utility>

#include "platform/render/LodGroup.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/pipeline/GroundOcclusion.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

// More renderers than moved in the last frame that may move in the next before the list of those to measure needs
// room: a body coming into range brings a dozen.
constexpr std::size_t MoversAhead = 64;

std::uint16_t PartsOf(const Renderer& renderer) {
    return static_cast<std::uint16_t>(Min<std::size_t>(renderer.Materials().size(), UINT16_MAX));
}

// Every renderer's bounds are tested against the view; those that some pass sees are then tested for the ground hiding
// them, by rays over the top of their box, the fewest for a box no larger than a bush.
std::uint16_t CullCostOf(const Bounds& box) {
    const int leastRays = GroundOcclusion::MostRaysFor({});
    return static_cast<std::uint16_t>(Max(1, GroundOcclusion::MostRaysFor(box) / leastRays));
}

}  // namespace

// Never destroyed: the scene may be torn down after main has returned.
RendererRegistry& RendererRegistry::Instance() {
    static auto* registry = new RendererRegistry;
    return *registry;
}

void RendererRegistry::Add(Renderer& renderer) {
    renderer._slot = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
    _volumes.emplace_back();
    _lodTags.emplace_back();
    MarkStale(renderer);
}

void RendererRegistry::Remove(Renderer& renderer) {
    const int slot = renderer._slot;
    _volumes[slot] = _volumes.back();
    _lodTags[slot] = _lodTags.back();
    _renderers[slot] = _renderers.back();
    _renderers[slot]->_slot = slot;
    _volumes.pop_back();
    _lodTags.pop_back();
    _renderers.pop_back();
    renderer._slot = -1;
}

void RendererRegistry::MarkStale(Renderer& renderer) {
    if (renderer._slot < 0 || std::exchange(renderer._stale, true)) return;
    const std::lock_guard lock(_staleMutex);
    _stale.emplace_back(&renderer);
}

void RendererRegistry::MarkStale(LodGroup& group) {
    const std::lock_guard lock(_staleMutex);
    _staleGroups.emplace_back(&group);
}

void RendererRegistry::Refresh() {
    if (std::exchange(_seenMeshChanges, Mesh::PlacedMeshChanges()) != Mesh::PlacedMeshChanges()) {
        for (Renderer* renderer : _renderers) {
            if (renderer->BoundsDrift()) MarkStale(*renderer);
        }
    }
    _measuring.swap(_stale);
    for (Renderer* renderer : _measuring) {
        if (renderer) Measure(*renderer);
    }
    const std::size_t room = _measuring.size() + MoversAhead;
    if (_stale.capacity() < room) _stale.reserve(2 * room);
    _measuring.clear();
    _placing.swap(_staleGroups);
    for (LodGroup* group : _placing) {
        if (group) group->RefreshPlacement();
    }
    _placing.clear();
}

void RendererRegistry::Measure(Renderer& renderer) {
    renderer._stale = false;
    if (renderer._slot < 0) return;
    const CullVolume& volume = _volumes[renderer._slot] =
        CullVolume::Of(renderer.WorldBounds(), renderer.GetNode()->Layer());
    _lodTags[renderer._slot] = {renderer._lodGroup,        renderer._lodLevels,
                                renderer._mesh != nullptr, renderer.AsSkinned() != nullptr,
                                PartsOf(renderer),         CullCostOf(volume.Box)};
    if (renderer.BoundsDrift()) {
        MarkStale(renderer);
    } else if (renderer._mesh) {
        renderer._mesh->NotePlaced();
    }
}

}  // namespace OstrelKethra::Platform
