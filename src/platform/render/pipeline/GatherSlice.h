// Culls one run of the registry's renderers and gathers what they draw into lists of its own, so that several runs can
// be gathered at once on the worker pool and then joined in order: the view's draws come out as if gathered in one go.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/pipeline/LightSet.h"
#include "platform/render/pipeline/PassLists.h"

namespace OstrelKethra::Platform {

// A renderer whose bounds some pass sees.
struct Candidate {
    int Slot;  // In the registry.
    Passes Takes;
    float Fade = 1.0f;  // Of its level of detail; below 0 while going out.
};

// What every slice of one view reads, and nothing writes while they are gathered.
struct GatherScene {
    const View& Eye;
    const LightSet& Lights;
    const ShadowCascades& Cascades;
    std::span<const CullVolume> Volumes;
    std::span<const LodTag> Tags;
    std::span<Renderer* const> Renderers;
};

// The draw of one renderer that has passed culling, before its submeshes are split into calls.
struct RendererDraw {
    DrawItem Item;
    Passes Takes;

    // None when it draws in no pass. Marks the renderer as seen.
    static std::optional<RendererDraw> Of(Renderer& renderer, const Candidate& candidate, const GatherScene& scene);
    // Whether any part went into a shadow pass.
    bool AddTo(PassLists& lists, const Renderer& renderer) const;
};

class GatherSlice {
public:
    // A skinned renderer writes bone rows that the whole view shares, so the view gathers it itself, after the draws
    // that this slice took before reaching it.
    struct Skin {
        Candidate Which;
        PassMarks After;
    };

    // The renderers of the registry's slots from `first` up to `end`.
    void Gather(const GatherScene& scene, std::size_t first, std::size_t end);
    // Makes room, before gathering, for all that the slots from `first` up to `end` may add, where there is not
    // enough: a slice that sees more than ever before then allocates nothing. Gives the most draws that they may add
    // to any one pass. Only the shadow passes of the first `cascades` cascades get room.
    std::size_t Reserve(std::span<const LodTag> tags, std::size_t first, std::size_t end, int cascades);

    PassLists Lists;
    std::vector<Skin> Skins;
    int Casters = 0;

private:
    void AddCandidates(const GatherScene& scene, std::size_t first, std::size_t end);
    void KeepShownLevels(const GatherScene& scene);
    void AddRenderers(const GatherScene& scene);

    std::vector<Candidate> _candidates;
};

}  // namespace OstrelKethra::Platform
