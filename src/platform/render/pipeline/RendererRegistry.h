// The world bounds of every running renderer in one dense array, so that culling touches nothing else of those it
// rejects, and beside them what culling needs to pass over the detail levels that are not shown. Only renderers that
// have moved or changed are looked at again.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"

namespace OstrelKethra::Platform {

// A box in the world, and the sphere round it.
struct CullVolume {
    Bounds Box;
    float Radius = 0.0f;
    int Layer = 0;

    static CullVolume Of(const Bounds& box, int layer) { return {box, box.Extents.Length(), layer}; }
};

// A renderer's place in its level-of-detail group: the levels that show it, whether it has anything to draw, and
// whether bones bend it.
struct LodTag {
    Handle<LodGroup> Group;
    std::uint8_t Levels = 0;
    bool HasMesh = false;
    bool Skinned = false;
    std::uint16_t Parts = 0;     // Its materials: the most draws that it adds to any one pass.
    std::uint16_t CullCost = 1;  // The most work that culling it may take, in renderers of the least.
};

class RendererRegistry {
public:
    static RendererRegistry& Instance();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    // May be called from concurrent late updates, each of which moves only its own renderers and groups.
    void MarkStale(Renderer& renderer);
    // A group whose node has moved: its placement is taken again before the next culling.
    void MarkStale(LodGroup& group);
    // Measures what has moved or changed, so that culling reads the scene without writing to it.
    void Refresh();

    // Parallel to each other.
    std::span<const CullVolume> Volumes() const { return _volumes; }
    std::span<const LodTag> LodTags() const { return _lodTags; }
    std::span<Renderer* const> Renderers() const { return _renderers; }

private:
    void Measure(Renderer& renderer);

    std::vector<CullVolume> _volumes;
    std::vector<LodTag> _lodTags;
    std::vector<Renderer*> _renderers;
    std::mutex _staleMutex;
    std::vector<Handle<Renderer>> _stale;
    std::vector<Handle<Renderer>> _measuring;
    std::vector<Handle<LodGroup>> _staleGroups;
    std::vector<Handle<LodGroup>> _placing;
    int _seenMeshChanges = 0;
};

}  // namespace OstrelKethra::Platform
