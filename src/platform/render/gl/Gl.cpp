/*
 * Keeps one record of the process's GL context: its number, its limits and the driver objects
 * whose owners have died. A GpuObject takes the context's number when it is made and counts as
 * alive only while the two still match. Its destructor makes no GL call; it queues the name under
 * a lock, and CollectGarbage deletes the queue later, with the context current. AttachContext has
 * to come before objects are made, and DetachContext before the context goes. The rest counts
 * quiet frames for the shader compiler and saves and restores the render target.
 */
#include "platform/render/gl/Gl.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/GpuObject.h"
#include "platform/system/Device.h"

namespace OstrelKethra::Platform {
namespace {

// A software renderer's fill threads start on the picture in parts of this many draws (see FillPacer).
constexpr int SoftwareDrawsBeforeFlush = 40;

struct DeadObject {
    GpuKind Kind;
    GLuint Name;
};

struct Context {
    std::atomic<std::uint16_t> Number = 0;  // 0 while there is none.
    // Counts contexts and is not set back on detaching, so a second context gets 2 and handles
    // that hold 1 stay dead.
    std::uint16_t Made = 0;
    std::uint32_t ObjectsMade = 0;
    Gl::Limits Limits;
    std::mutex DeadMutex;
    std::vector<DeadObject> Dead;
    int FramesSinceCompile = -1;  // -1 once the compiler has been let go and nothing compiled since.
    bool CompilerHeld = false;
};

// Never destroyed: meshes and textures in static caches die after main has returned.
Context& TheContext() {
    static auto* context = new Context;
    return *context;
}

GLuint Generate(GpuKind kind) {
    ++TheContext().ObjectsMade;
    GLuint name = 0;
    switch (kind) {
        case GpuKind::Buffer: glGenBuffers(1, &name); break;
        case GpuKind::VertexArray: glGenVertexArrays(1, &name); break;
        case GpuKind::Texture: glGenTextures(1, &name); break;
        case GpuKind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case GpuKind::Framebuffer: glGenFramebuffers(1, &name); break;
        case GpuKind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(const DeadObject& object) {
    switch (object.Kind) {
        case GpuKind::Buffer: glDeleteBuffers(1, &object.Name); break;
        case GpuKind::VertexArray: glDeleteVertexArrays(1, &object.Name); break;
        case GpuKind::Texture: glDeleteTextures(1, &object.Name); break;
        case GpuKind::Renderbuffer: glDeleteRenderbuffers(1, &object.Name); break;
        case GpuKind::Framebuffer: glDeleteFramebuffers(1, &object.Name); break;
        case GpuKind::Program: glDeleteProgram(object.Name); break;
    }
}

}  // namespace

GpuObject::GpuObject(GpuKind kind) : _name(Generate(kind)), _context(TheContext().Number), _kind(kind) {}

GpuObject::GpuObject(GpuObject&& other) noexcept {
    *this = std::move(other);
}

// Swaps, so the object this handle owned passes to the other one and is queued when that one dies.
GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    std::swap(_kind, other._kind);
    return *this;
}

// A handle of an earlier context queues nothing: its name, say 7, may by now be another object's
// in the new context.
GpuObject::~GpuObject() {
    if (!*this) return;
    const std::scoped_lock lock(TheContext().DeadMutex);
    TheContext().Dead.push_back({_kind, _name});
}

GpuObject::operator bool() const {
    return _name != 0 && _context == TheContext().Number;
}

namespace Gl {

void AttachContext() {
    Context& context = TheContext();
    context.Number = ++context.Made;
    glGetIntegerv(GL_MAX_SAMPLES, &context.Limits.MaxSamples);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &context.Limits.MaxTextureSize);
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &context.Limits.UniformAlignment);
    // Asking for this limit without the extension is a GL error, so the value then stays as it
    // was, 1 by default.
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &context.Limits.MaxAnisotropy);
    }
    context.Limits.SkipSrgbDecode = epoxy_has_gl_extension("GL_EXT_texture_sRGB_decode");
    context.Limits.ColourBlocks = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc") &&
                                  epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc_srgb");
    // A software rasteriser filters anisotropically at many times the cost, and worse than trilinearly.
    const bool software = Device::DrawsOnProcessor(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (software) context.Limits.MaxAnisotropy = 1.0f;
    context.Limits.DrawsBeforeFlush = software ? SoftwareDrawsBeforeFlush : 0;
    context.Limits.PresentWaits = !software;
}

std::uint32_t ObjectsMade() {
    return TheContext().ObjectsMade;
}

// Drops the queued names without deleting them, since the driver frees them with the context; with
// the number at 0, handles made in it queue nothing more.
void DetachContext() {
    const std::scoped_lock lock(TheContext().DeadMutex);
    TheContext().Number = 0;
    TheContext().Dead.clear();
}

bool HasContext() {
    return TheContext().Number != 0;
}

const Limits& DeviceLimits() {
    return TheContext().Limits;
}

// Can only lower the limit. Nested ones have to end in reverse order, as each puts back what it
// found.
TextureSizeLimit::TextureSizeLimit(int side) : _reported(TheContext().Limits.MaxTextureSize) {
    TheContext().Limits.MaxTextureSize = std::min(side, _reported);
}

TextureSizeLimit::~TextureSizeLimit() {
    TheContext().Limits.MaxTextureSize = _reported;
}

void CollectGarbage() {
    const std::scoped_lock lock(TheContext().DeadMutex);
    for (const DeadObject& object : TheContext().Dead) Delete(object);
    TheContext().Dead.clear();
}

void NoteCompiled() {
    TheContext().FramesSinceCompile = 0;
}

bool LinkProgram(GLuint program) {
    glLinkProgram(program);
    NoteCompiled();
    // Room for a vertex and a fragment stage; GL reports no more than fit here, so a third would
    // stay attached.
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(program, static_cast<GLsizei>(stages.size()), &count, stages.data());
    for (const GLuint stage : std::span(stages).first(static_cast<std::size_t>(count))) glDetachShader(program, stage);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void HoldCompiler(bool held) {
    TheContext().CompilerHeld = held;
}

// Also false before the first compile, as the count starts at -1.
bool CompilerReady() {
    return TheContext().FramesSinceCompile >= 0;
}

// With a limit of 2, a compile sets the count to 0, the first call makes it 1 and the second lets
// the compiler go. While held, the count stands still and goes on from there afterwards.
void ReleaseIdleCompiler() {
    Context& context = TheContext();
    int& quiet = context.FramesSinceCompile;
    if (context.CompilerHeld || quiet < 0 || ++quiet < QuietFramesBeforeRelease) return;
    quiet = -1;
    if (HasContext()) glReleaseShaderCompiler();
}

TargetScope::TargetScope() : _scissor(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_VIEWPORT, _viewport);
    // A scissor left on would clip clears and draws in the new target.
    glDisable(GL_SCISSOR_TEST);
}

TargetScope::~TargetScope() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    if (_scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace Gl
}  // namespace OstrelKethra::Platform
