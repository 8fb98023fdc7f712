// The renderer as the frame loop sees it. Each frame: RenderFrame after the late updates, then the interface, then
// EndFrame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "base/Event.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Platform {
class RehearsalCursor;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Platform::DriverHelpers {
class Batch;
}  // namespace OstrelKethra::Platform::DriverHelpers

namespace OstrelKethra::Platform::RenderPipeline {

// Once an OpenGL ES 3 context is current, and before it is destroyed. Without one, frames are only counted.
void AttachContext();
void DetachContext();
std::string DeviceName();  // Empty without a context.

void SetScreenSize(int width, int height);
int ScreenWidth();
int ScreenHeight();

enum class Rasterise : bool { No, Yes };

// Culls, sorts and counts for every running camera. When rasterising it leaves the picture in `framebuffer`, which has
// the screen's size and plain RGBA8 colour (it receives sRGB bytes). That stays bound, with the viewport over all of
// it, and with blending, culling and the depth test off. It may be called again in the same frame.
// `beforePresenting`, when given, runs once the cameras' drawing has been sent and before the picture goes into
// `framebuffer`.
void RenderFrame(Rasterise rasterise, std::uint32_t framebuffer = 0, void (*beforePresenting)() = nullptr);

// Drops the meshes that were drawn for this frame only, and closes the frame's counters.
void EndFrame();

// While held, the cameras that draw to the screen cast no shadows: their shadow map is left cleared, so that all is
// lit, and read by the same programs as ever, which the driver need not make again. Cameras that draw into a target
// of their own do not notice, and nothing that is built reads it.
void HoldScreenShadows(bool held);
bool ScreenShadowsHeld();

// While `most` is above 0, the cameras that draw to the screen draw at no more than that render scale, whatever the
// settings ask; 0 lets it go. The settings' own scale is left as it is.
void HoldScreenScale(float most);

// While held, the driver's shader compiler is kept ready between compiles however long none comes, rather than let go
// a few frames after the last: for a loading that ends in a frame that draws many programs for the first time, which
// would otherwise first make the compiler ready again.
void HoldCompiler(bool held);

// What Camera::Render does. The framebuffer and viewport in use are put back.
void RenderNow(Camera& camera);

// Keeps in `file`, from launch to launch, which draws a rehearsal readied the driver for, for as long as the driver's
// own cache of the code it makes stays the same (see RehearsalLedger): a later rehearsal passes over those. Without it
// every draw of every rehearsal is made, as it is again after an empty path is given. The file is read at the next
// rehearsal, once the programs it is kept under are all known.
void KeepRehearsalsIn(const std::filesystem::path& file);
// How many draws the kept file and this launch's rehearsals hold as readied; 0 while none are kept, and until the
// first rehearsal reads the file.
std::size_t RehearsedDrawsKept();
// What the file is read and written under: the driver's cache and the programs. Empty where the cache is not known.
std::string RehearsalStamp();

// Readies the driver for drawing what a camera sees before the frame that first shows it, a share of its draws in each
// frame: a software driver otherwise links programs, takes in textures and meshes and makes code for each new state in
// the middle of that frame. Nothing is painted that could be seen.
class Rehearsal {
public:
    // Into the picture that the camera draws into as things stand now.
    Rehearsal() = default;
    // A screen's camera as it will draw with `samples` a pixel, which the screen's picture may not have yet: into a
    // small picture of as many samples, kept only until the rehearsal is done, with its samples resolved; with 0,
    // into the picture as it stands. The shadow pass, whose map has no samples, is left to a rehearsal of the picture
    // as it stands. With `helpers`, which outlives the rehearsal, its draws are handed to the driver's helpers, which
    // other rehearsals of the same loading may share.
    explicit Rehearsal(int samples, DriverHelpers::Batch* helpers = nullptr) : _samples(samples), _helpers(helpers) {}

    // Takes what is left until `until`, by MonotonicSeconds, and at least one step. True once all is done, and at once
    // without a context.
    bool Step(Camera& camera, double until);
    // The same, but only so far as to have handed every draw to the driver's helpers where there are any, so that
    // another rehearsal may hand over its own before this one's draws are made here. True once done.
    bool HandedOver(Camera& camera, double until);

private:
    RenderTexturePtr Target(const Camera& camera);
    bool Paint(Camera& camera, RehearsalCursor cursor);
    void KeepHelpersDraws();
    void SaveLedger();

    std::size_t _done = 0;                     // Steps, in the order of painting.
    std::size_t _doneHere = 0;                 // Of those drawn here after the helpers made them.
    bool _handedOver = false;                  // Every step is taken, each draw handed to a helper where there are any.
    std::set<std::uint64_t> _lent;             // The draws handed over and not yet made here.
    int _samples = 0;                          // Those of the stand-in picture; 0 for none.
    DriverHelpers::Batch* _helpers = nullptr;  // Where its draws are handed over; none draws them all here.
    RenderTexturePtr _standIn;
};

// Raised round each camera's rendering, before anything of the scene is read.
Event<Camera&>& CameraBegins();
Event<Camera&>& CameraEnded();

}  // namespace OstrelKethra::Platform::RenderPipeline
