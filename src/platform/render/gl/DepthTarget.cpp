/*
 * Makes a depth texture with fixed storage and a framebuffer around it; each is returned as an
 * owning object and left bound.
 */
#include "platform/render/gl/DepthTarget.h"

#include <initializer_list>

namespace OstrelKethra::Platform::Gl {

GpuObject DepthTexture(GLenum format, int width, int height, GLint filter) {
    GpuObject texture(GpuKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, parameter, filter);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    return texture;
}

GpuObject DepthOnlyFramebuffer(const GpuObject& depth) {
    GpuObject framebuffer(GpuKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
    // With no colour attached, both the draw and the read buffer must be none: older GL rules call
    // a framebuffer incomplete when either names a missing attachment.
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
    glReadBuffer(GL_NONE);
    return framebuffer;
}

}  // namespace OstrelKethra::Platform::Gl
