// OpenGL ES for the sources of platform/; never included by a public header.
#pragma once

#include <cstdint>

#include <epoxy/gl.h>

namespace OstrelKethra::Platform::Gl {

struct Limits {
    int MaxSamples = 1;
    int MaxTextureSize = 2048;
    int UniformAlignment = 256;
    float MaxAnisotropy = 1.0f;
    bool SkipSrgbDecode = false;  // Whether an sRGB texture can be read without converting its values.
    int DrawsBeforeFlush = 0;     // How many draws the driver is given before it is told to start on them; 0 is never.
    bool ColourBlocks = false;    // Samples compressed colour blocks as they are, linear and sRGB.
    bool PresentWaits = true;     // Presenting with vsync on waits for the display; a software rasteriser's does not.
};

// Whoever owns the context says when it has become current and when it is about to go.
void AttachContext();
void DetachContext();
bool HasContext();
const Limits& DeviceLimits();

// For tests: while it lives, the context reports no larger textures than the side given, as a device that offers
// only what its API promises would.
class TextureSizeLimit {
public:
    explicit TextureSizeLimit(int side);
    TextureSizeLimit(const TextureSizeLimit&) = delete;
    ~TextureSizeLimit();

private:
    int _reported;  // Before.
};

// How many driver objects have been made so far: it rises while the driver takes on new memory.
std::uint32_t ObjectsMade();

// Deletes the driver's objects whose owners have died.
void CollectGarbage();

// The driver's shader compiler keeps what it compiles with (several megabytes in a software driver) until it is told
// that no more is coming. Programs are compiled in bursts while things load and now and then after, so whoever
// compiles says so, and the compiler is let go once that many frames have ended without a compile: the next compile
// makes it ready again (some tens of milliseconds in a software driver), and one that the driver finds in its cache
// needs none of it.
inline constexpr int QuietFramesBeforeRelease = 2;
void NoteCompiled();
void ReleaseIdleCompiler();  // Once a frame.
// While held, the compiler is kept however many frames pass without a compile.
void HoldCompiler(bool held);
// False once the compiler has been let go, until the next compile.
bool CompilerReady();

// Links a program from the stages attached to it and says whether it linked. The stages are detached after, so that
// those already deleted go: a driver that compiled them keeps their compiled form for as long as a program holds
// them (about half a megabyte for a program's two in a software driver), and a linked program never reads it again.
bool LinkProgram(GLuint program);

// Puts back, when it ends, the framebuffer and viewport that were in use.
class TargetScope {
public:
    TargetScope();
    TargetScope(const TargetScope&) = delete;
    ~TargetScope();

private:
    GLint _framebuffer = 0;
    GLint _viewport[4] = {};
    bool _scissor;
};

}  // namespace OstrelKethra::Platform::Gl
