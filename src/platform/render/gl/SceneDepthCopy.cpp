#include "platform/render/gl/SceneDepthCopy.h"

#include "platform/render/gl/DepthTarget.h"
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
    // The format of every render target's depth, which a copy between framebuffers must share.
    _texture = Gl::DepthTexture(GL_DEPTH_COMPONENT24, width, height, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    _framebuffer = Gl::DepthOnlyFramebuffer(_texture);
}

}  // namespace OstrelKethra::Platform
