// The lights of one view, and which of them reach an object.
#pragma once

#include <vector>

#include "platform/render/pipeline/FrameUniforms.h"
#include "platform/render/pipeline/View.h"

namespace OstrelKethra::Platform {

class LightSet {
public:
    void Gather(const View& view);

    const Light* Main() const { return _main; }
    // The bits that Lighting.glsl reads: one for each extra light, then the main light and its shadows.
    std::uint32_t BitsFor(const CullVolume& volume, bool receivesShadows) const;
    void Fill(FrameUniforms& uniforms) const;

private:
    struct Extra {
        const Light* Source;
        Vector3 Position;
        float RangeSq;
        std::uint32_t Layers;
        float Importance;
    };

    void ChooseMain(const View& view);
    void KeepMostImportant(std::size_t first, std::size_t count);

    const Light* _main = nullptr;
    std::vector<Extra> _extras;
};

}  // namespace OstrelKethra::Platform
