// The meshes that Graphics has been asked to draw in this frame. Its storage is reused from frame to frame.
#pragma once

#include <memory>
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
    std::shared_ptr<const std::vector<Matrix4>> KeptMatrices;  // In place of the copied ones, when set.
};

class ImmediateDraws {
public:
    static ImmediateDraws& Instance();

    void Add(const MeshPtr& mesh, std::span<const Matrix4> toWorld, const MaterialPtr& material,
             const DrawOptions& options);
    void Add(const MeshPtr& mesh, std::shared_ptr<const std::vector<Matrix4>> toWorld, const MaterialPtr& material,
             const DrawOptions& options);
    void Clear();

    std::span<const ImmediateDraw> Draws() const { return std::span(_draws).first(_count); }
    std::span<const Matrix4> MatricesOf(const ImmediateDraw& draw) const {
        if (draw.KeptMatrices) return *draw.KeptMatrices;
        return std::span(_matrices).subspan(draw.FirstMatrix, draw.MatrixCount);
    }

private:
    // Null when there is nothing to draw.
    ImmediateDraw* Begin(const MeshPtr& mesh, std::span<const Matrix4> toWorld, const MaterialPtr& material,
                         const DrawOptions& options);

    std::vector<ImmediateDraw> _draws;
    std::vector<Matrix4> _matrices;
    std::size_t _count = 0;
};

}  // namespace OstrelKethra::Platform
