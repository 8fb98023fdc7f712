// Sends a view's draws to the GPU: the shadow cascades, then the opaque geometry, the sky and the transparent rest,
// which may read the depth that the opaque part left.
#pragma once

#include "platform/render/GpuObject.h"
#include "platform/render/PropertyId.h"
#include "platform/render/gl/FillPacer.h"
#include "platform/render/gl/RehearsalCursor.h"
#include "platform/render/gl/SceneDepthCopy.h"
#include "platform/render/pipeline/VisibleSet.h"

namespace OstrelKethra::Platform {

class ViewPainter {
public:
    ViewPainter();

    void Paint(const View& view, const VisibleSet& visible, RenderTexture& target);
    // Gets the driver ready for painting the view, without painting it: each call is drawn as its first primitive over
    // one pixel of its pass's target, so that its program is linked, its textures and meshes sent and the driver's
    // code for its state made, which it otherwise does in the middle of a frame. The samples of a multisampled target
    // are resolved at one pixel, and a view seen on the screen ends by presenting into the bound framebuffer the same
    // way. `withShadows` false leaves out the shadow pass, whose programs the view's main pass reads all the same.
    // Spread over frames: see RehearsalCursor. True once done.
    bool Rehearse(const View& view, const VisibleSet& visible, const RenderTexturePtr& target, bool withShadows,
                  RehearsalCursor& cursor);
    // Stretches the picture over the bound framebuffer, as sRGB bytes.
    void Present(const RenderTexturePtr& picture);

private:
    void UploadRows(const ObjectRows& rows);
    void UploadFrame(const FrameUniforms& uniforms);
    // Holds the cascades as quarters of one map; with fewer than three the map leaves out the quarters unused, so an
    // icon's single cascade takes a quarter of the memory. A larger map for the same tile serves as it is.
    void PrepareShadowMap(int tileTexels, int cascades);
    // When the screen is drawn without shadows, a map made for some other view (an icon's, say) is only held.
    void ReleaseShadowMap();
    // Held casters leave the map cleared: nothing is in shadow.
    void PaintShadows(const VisibleSet& visible, FrameUniforms uniforms, bool castersHeld);
    void BindSurroundings() const;
    void Draw(std::span<const DrawCall> calls, KeywordSet passKeywords);
    void RehearseShadows(const VisibleSet& visible, FrameUniforms uniforms, RehearsalCursor& cursor);
    // Into a target of `samples` a pixel, 0 for one of depth alone.
    void Rehearse(std::span<const DrawCall> calls, KeywordSet passKeywords, int samples, RehearsalCursor& cursor);
    void FillTarget(const Material& material) const;

    GpuObject _frameBuffer{GpuKind::Buffer};
    GpuObject _objectBuffer{GpuKind::Buffer};
    GpuObject _shadowMap;
    GpuObject _shadowFramebuffer;
    int _shadowTileTexels = 0;
    int _shadowMapWidth = 0;
    int _shadowMapHeight = 0;
    SceneDepthCopy _sceneDepth;
    MeshPtr _screenTriangle;
    MaterialPtr _presenter;
    FillPacer _pacer;
};

}  // namespace OstrelKethra::Platform
