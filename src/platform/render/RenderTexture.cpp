/*
 * Draws into a texture, through multisampled buffers where more than one sample is asked for and
 * the device allows it. Buffers are made at the first BeginDrawing, so a picture never drawn into
 * has none. With multisampling the texture receives the drawing only in EndDrawing, which
 * therefore has to come before the texture is sampled or read back.
 */
#include "platform/render/RenderTexture.h"

#include "base/Math.h"
#include "platform/render/RenderStats.h"
#include "platform/render/gl/Gl.h"

namespace OstrelKethra::Platform {
namespace {

// Attaches to whichever framebuffer is bound at the time, so the caller binds its own first.
GpuObject AttachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height) {
    GpuObject buffer(GpuKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

}  // namespace

RenderTexturePtr RenderTexture::Create(std::string name, int width, int height, int samples) {
    return std::make_shared<RenderTexture>(std::move(name), width, height, samples);
}

RenderTexture::RenderTexture(std::string name, int width, int height, int samples)
    : Texture({.Name = std::move(name), .Width = width, .Height = height, .Wrap = TextureWrap::Clamp}, WithoutPixels{}),
      _samples(samples) {}

void RenderTexture::CreateBuffers() {
    BindStorage();
    _framebuffer = GpuObject(GpuKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _gpu.Name(), 0);

    // Asking for 8 samples where the device allows 4 gives 4. Colour and depth share this number,
    // since a framebuffer whose attachments differ in samples is incomplete.
    const int samples = Min(_samples, Gl::DeviceLimits().MaxSamples);
    if (samples > 1) {
        _sampledFramebuffer = GpuObject(GpuKind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFramebuffer.Name());
        _sampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_SRGB8_ALPHA8, samples, Width(), Height());
    }
    // Goes to the framebuffer bound last: the multisampled one if it was made, otherwise the
    // texture's own.
    _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, Width(), Height());
}

void RenderTexture::BeginDrawing() {
    if (!_framebuffer) CreateBuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, (_sampledFramebuffer ? _sampledFramebuffer : _framebuffer).Name());
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::EndDrawing() {
    if (!_sampledFramebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
    // Resolves the samples into the texture. Both rectangles are equal because a multisampled blit
    // cannot scale.
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::RehearseResolving() {
    if (!_sampledFramebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
    // One pixel takes the same route as EndDrawing; the rest of the texture is left as it was.
    glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The picture is lost, but the next BeginDrawing finds no framebuffer and makes everything again.
void RenderTexture::ReleaseBuffers() {
    _framebuffer = {};
    _sampledFramebuffer = {};
    _sampledColor = {};
    _depth = {};
    _gpu = {};
}

std::vector<Color32> RenderTexture::ReadPixels() const {
    std::vector<Color32> pixels;
    ReadPixels(pixels);
    return pixels;
}

void RenderTexture::ReadPixels(std::vector<Color32>& pixels) const {
    // Nothing drawn yet reads as transparent black.
    if (!_framebuffer) return pixels.assign(PixelCount(), Color32{0, 0, 0, 0});
    pixels.resize(PixelCount());  // Every pixel is read over.
    const DriverTimer timer;
    const Gl::TargetScope restoreTarget;
    // The resolved framebuffer is read, since glReadPixels fails on a multisampled one.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace OstrelKethra::Platform
