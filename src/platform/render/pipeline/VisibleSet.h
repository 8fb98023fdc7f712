// Everything that one view draws, worked out without the GPU: its lights, its cascades and the calls of each pass.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "base/Tasks.h"
#include "platform/render/pipeline/GatherSlice.h"
#include "platform/render/pipeline/SharedBones.h"

namespace OstrelKethra::Platform {

struct ImmediateDraw;

class VisibleSet {
public:
    static constexpr std::size_t DefaultSliceSize = 512;

    // The registry's renderers are culled and gathered a slice at a time, on the caller and the worker pool: a slice
    // holds as much work as `sliceSize` renderers of the cheapest to cull, so it holds fewer where they cost more.
    explicit VisibleSet(std::size_t sliceSize = DefaultSliceSize);

    // The calls point into the scene, so they are good only until it next changes.
    void Gather(const View& view, int uniformAlignment);

    LightSet Lights;
    ShadowCascades Cascades;
    ObjectRows Rows;
    PassLists Lists;

private:
    // What the slices read: the view's lights and cascades, and the renderers measured again where they moved.
    void Prepare(const View& view, int uniformAlignment);
    void CutSlices(std::span<const LodTag> tags);
    std::size_t SliceCount() const { return _sliceEnds.size(); }
    std::size_t SliceStart(std::size_t slice) const { return slice == 0 ? 0 : _sliceEnds[slice - 1]; }
    void MakeRoom(std::span<const LodTag> tags);
    void GatherSlices();
    void JoinSlices(const GatherScene& scene);
    void AddSkinned(const Candidate& candidate, const GatherScene& scene);
    void AddImmediate(const View& view, const ImmediateDraw& draw);
    void AddSkin(SkinnedMeshRenderer& renderer, DrawItem& item);

    std::optional<GatherScene> _scene;  // While a view is gathered.

    std::size_t _sliceSize;
    std::vector<GatherSlice> _slices;     // Kept from view to view, with the room their lists took.
    std::vector<std::size_t> _sliceEnds;  // The slot after each slice's last.
    std::atomic<std::size_t> _nextSlice = 0;
    std::function<void(int)> _lane;
    ParallelLoop _lanes;
    SharedBones _sharedBones;
};

}  // namespace OstrelKethra::Platform
