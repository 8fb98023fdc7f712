// The pieces of a target that holds depth alone, read back as a texture: the shadow map and the copy of the scene's
// depth.
#pragma once

#include "platform/render/GpuObject.h"
#include "platform/render/gl/Gl.h"

namespace OstrelKethra::Platform::Gl {

// A texture of one level, clamped at its edges, that `filter` reads both near and far. It is left bound to the active
// unit, for what else its owner sets on it.
GpuObject DepthTexture(GLenum format, int width, int height, GLint filter);
// A framebuffer that draws into `depth` and into no colour, left bound.
GpuObject DepthOnlyFramebuffer(const GpuObject& depth);

}  // namespace OstrelKethra::Platform::Gl
