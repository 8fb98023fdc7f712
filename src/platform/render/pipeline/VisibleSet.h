// Everything that one view draws, worked out without the GPU: its lights, its cascades and the calls of each pass.
#pragma once

#include <array>
#include <vector>

#include "platform/render/pipeline/DrawList.h"
#include "platform/render/pipeline/LightSet.h"
#include "platform/render/pipeline/ShadowCascades.h"
#include "platform/render/pipeline/SharedBones.h"

namespace OstrelKethra::Platform {

struct ImmediateDraw;

class VisibleSet {
public:
    // The calls point into the scene, so they are good only until it next changes.
    void Gather(const View& view, int uniformAlignment);

    LightSet Lights;
    ShadowCascades Cascades;
    ObjectRows Rows;
    DrawList MainPass;
    std::array<DrawList, ShadowCascades::MaxCount> ShadowPasses;

private:
    // The passes that an object takes part in.
    struct Passes {
        bool Main = false;
        unsigned Cascades = 0;
        float DistanceSq = 0.0f;

        bool Any() const { return Main || Cascades != 0; }
    };

    struct Candidate {
        int Slot;
        Passes Takes;
        float Fade = 1.0f;  // Of its level of detail.
    };

    Passes PassesOf(const View& view, const CullVolume& volume) const;
    void AddCandidates(const View& view);
    void KeepShownLevels(const View& view, std::span<const LodTag> tags);
    void AddRenderer(Renderer& renderer, const Candidate& candidate, const CullVolume& volume);
    void AddImmediate(const View& view, const ImmediateDraw& draw);
    void AddSkin(SkinnedMeshRenderer& renderer, DrawItem& item);
    // Whether it went into a shadow pass.
    bool AddPart(DrawItem item, const Material* material, int subMesh, Passes passes, int subMeshes = 1);

    std::vector<Candidate> _candidates;  // Scratch: the renderers whose bounds some pass sees.
    SharedBones _sharedBones;
};

}  // namespace OstrelKethra::Platform
