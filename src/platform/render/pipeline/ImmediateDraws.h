// The meshes that Graphics has been asked to draw in this frame. Its storage is reused from frame to frame.
#pragma once

#include <span>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/PropertyBlock.h"
#include "platform/render/pipeline/RendererRegistry.h"

namespace OstrelKethra::Platform {

struct ImmediateDraw {
    MeshPtr Geometry;
    MaterialPtr Surface;
    PropertyBlock Overrides;
    DrawOptions Options;  // Its pointers are only compared.
    CullVolume Volume;
    std::size_t FirstMatrix = 0;
    std::size_t MatrixCount = 0;
};

class ImmediateDraws {
public:
    static ImmediateDraws& Instance();

    void Add(const MeshPtr& mesh, std::span<const Matrix4> toWorld, const MaterialPtr& material,
             const DrawOptions& options);
    void Clear();

    std::span<const ImmediateDraw> Draws() const { return std::span(_draws).first(_count); }
    std::span<const Matrix4> MatricesOf(const ImmediateDraw& draw) const {
        return std::span(_matrices).subspan(draw.FirstMatrix, draw.MatrixCount);
    }

private:
    std::vector<ImmediateDraw> _draws;
    std::vector<Matrix4> _matrices;
    std::size_t _count = 0;
};

}  // namespace OstrelKethra::Platform
