#include "platform/render/gl/SceneDepthCopy.h"

#include "platform/render/gl/Gl.h"
#include "platform/render/gl/ShaderProgram.h"

namespace OstrelKethra::Platform {

void SceneDepthCopy::Take(int width, int height) {
    GLint drawn = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glActiveTexture(GL_TEXTURE0 + Bindings::SceneDepthUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    Prepare(width, height);

    // The target's samples resolve into the copy; depth is copied as it is, never filtered.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
}

void SceneDepthCopy::Prepare(int width, int height) {
    if (_texture && width == _width && height == _height) return;
    _width = width;
    _height = height;
    _texture = GpuObject(GpuKind::Texture);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    // The format of every render target's depth, which a copy between framebuffers must share.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, width, height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    _framebuffer = GpuObject(GpuKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Name(), 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
    glReadBuffer(GL_NONE);
}

}  // namespace OstrelKethra::Platform
