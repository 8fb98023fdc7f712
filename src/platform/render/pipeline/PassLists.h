// The draw lists of one view's passes, the main one and a shadow pass for each cascade, and what an object is seen by.
#pragma once

#include <array>

#include "platform/render/pipeline/DrawList.h"
#include "platform/render/pipeline/ShadowCascades.h"

namespace OstrelKethra::Platform {

// The passes that an object takes part in.
struct Passes {
    bool Main = false;
    unsigned Cascades = 0;    // One bit for each.
    float DistanceSq = 0.0f;  // From the eye, in square metres.

    bool Any() const { return Main || Cascades != 0; }

    static Passes Of(const View& view, const ShadowCascades& cascades, const CullVolume& volume);
    // As Of, but the ground may still hide the volume from the main view: that test costs rays, so it can wait until
    // the cheaper ones, and the choice of detail level, have left out what they will.
    static Passes Seen(const View& view, const ShadowCascades& cascades, const CullVolume& volume);
    Passes WithoutHidden(const View& view, const CullVolume& volume) const;
};

// How many draws each list held at some moment.
struct PassMarks {
    std::size_t Main = 0;
    std::array<std::size_t, ShadowCascades::MaxCount> Shadows{};
};

class PassLists {
public:
    DrawList Main;
    std::array<DrawList, ShadowCascades::MaxCount> Shadows;

    void Clear();
    // Room for `parts` draws in the main pass and in each of the first `cascades` shadow passes, with half as much
    // again where it has to grow, kept from then on. The lists of cascades that no view has drawn take none.
    void MakeRoom(std::size_t parts, int cascades);
    // One call's worth of submeshes in every pass that it takes part in. Whether it went into a shadow pass.
    bool AddPart(DrawItem item, const Material* material, int subMesh, Passes passes, int subMeshes = 1);
    PassMarks Marks() const;
    // Appends the draws that `part` took between the two marks, in the order it took them.
    void Join(const PassLists& part, const PassMarks& from, const PassMarks& to);
    void Build(ObjectRows& rows);

private:
    std::size_t _reservedParts = 0;
    int _reservedCascades = 0;
};

}  // namespace OstrelKethra::Platform
