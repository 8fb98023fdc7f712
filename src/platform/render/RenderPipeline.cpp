#include "platform/render/RenderPipeline.h"

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RehearsalLedger.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/gl/DriverCache.h"
#include "platform/render/gl/DriverHelpers.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/PassState.h"
#include "platform/render/gl/RehearsalCursor.h"
#include "platform/render/gl/ViewPainter.h"
#include "platform/render/pipeline/ImmediateDraws.h"

namespace OstrelKethra::Platform::RenderPipeline {
namespace {

constexpr float MinRenderScale = 0.1f;
constexpr float MaxRenderScale = 2.0f;
constexpr int StandInSide = 16;  // Of a rehearsal's own picture, in pixels; it is drawn into only at one.

struct Pipeline {
    int Width = 1280;
    int Height = 720;
    Event<Camera&> CameraBegins;
    Event<Camera&> CameraEnded;
    std::vector<Handle<Camera>> Cameras;
    VisibleSet Visible;
    std::optional<ViewPainter> Painter;     // While there is a context.
    std::filesystem::path LedgerFile;       // Where a window keeps what rehearsals readied; empty for nowhere.
    std::optional<RehearsalLedger> Ledger;  // Read from that file at the first rehearsal.
    Job LedgerWritten;                      // The last that was handed to the pool.
    RenderTexturePtr ScreenPicture;         // What the screen's cameras draw into, at the render scale.
    bool ScreenShadowsHeld = false;
    float ScreenScaleHeld = 0.0f;  // The most render scale while held; 0 otherwise.
};

// Never destroyed: the context may be detached after main has returned.
Pipeline& ThePipeline() {
    static auto* pipeline = new Pipeline;
    return *pipeline;
}

RenderTexture& ScreenPicture() {
    Pipeline& pipeline = ThePipeline();
    const QualitySettings& quality = QualitySettings::Current();
    const float asked =
        pipeline.ScreenScaleHeld > 0.0f ? Min(quality.RenderScale, pipeline.ScreenScaleHeld) : quality.RenderScale;
    const float scale = Clamp(asked, MinRenderScale, MaxRenderScale);
    const int width = Max(RoundToInt(pipeline.Width * scale), 1);
    const int height = Max(RoundToInt(pipeline.Height * scale), 1);
    RenderTexturePtr& picture = pipeline.ScreenPicture;
    if (!picture || picture->Width() != width || picture->Height() != height ||
        picture->Samples() != quality.AntiAliasing) {
        // The old buffers go before the new ones are made, so that a change of scale never holds both at once. The
        // driver keeps a deleted target's memory until the frames drawn into it are filled, so that is waited for.
        const bool replacing = picture != nullptr;
        picture = nullptr;
        Gl::CollectGarbage();
        if (replacing && Gl::HasContext()) glFinish();
        picture = RenderTexture::Create("screen", width, height, quality.AntiAliasing);
    }
    return *picture;
}

void RenderCamera(Camera& camera, bool paint) {
    Pipeline& pipeline = ThePipeline();
    pipeline.CameraBegins.Raise(camera);
    const double start = MonotonicSeconds();
    const View view(camera);
    pipeline.Visible.Gather(view, Gl::DeviceLimits().UniformAlignment);
    RenderStats::ThisFrame().RenderSeconds += MonotonicSeconds() - start;
    if (paint) {
        const DriverTimer timer;
        pipeline.Painter->Paint(view, pipeline.Visible, camera.Target ? *camera.Target : ScreenPicture());
        if (camera.Target) camera.Target->EndDrawing();
    }
    pipeline.CameraEnded.Raise(camera);
}

// Cameras of equal depth keep the order in which they were switched on.
void OrderCameras() {
    std::vector<Handle<Camera>>& cameras = ThePipeline().Cameras;
    cameras.clear();
    for (Camera* camera : Camera::Running()) {
        cameras.insert(std::ranges::upper_bound(cameras, camera->Depth, {}, [](Camera* other) { return other->Depth; }),
                       camera);
    }
}

// The last camera on the screen, when all it does is clear to a colour: it hides whatever the others drew there, and
// needs no picture of its own. The menu is shown that way, before the picture's programs have ever been compiled.
const Camera* CoveringClear() {
    const std::vector<Handle<Camera>>& cameras = ThePipeline().Cameras;
    const auto last = std::ranges::find_if(cameras.rbegin(), cameras.rend(),
                                           [](const Handle<Camera>& camera) { return camera && !camera->Target; });
    if (last == cameras.rend()) return nullptr;
    const Camera& camera = **last;
    return camera.CullingMask == 0 && camera.Clear == CameraClear::SolidColor ? &camera : nullptr;
}

enum class ScreenFill { Picture, Colour, Black };

// `background` is sRGB, as it appears, like a camera's.
void Present(ScreenFill fill, Color background, std::uint32_t framebuffer) {
    Pipeline& pipeline = ThePipeline();
    const DriverTimer timer;
    if (fill == ScreenFill::Picture) pipeline.ScreenPicture->EndDrawing();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, pipeline.Width, pipeline.Height);
    if (fill == ScreenFill::Picture) return pipeline.Painter->Present(pipeline.ScreenPicture);
    ResetRenderState();
    if (fill == ScreenFill::Black) background = Color::Black;
    glClearColor(background.R, background.G, background.B, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void AttachContext() {
    Gl::AttachContext();
    ThePipeline().Painter.emplace();
}

void DetachContext() {
    ThePipeline().Painter.reset();
    ThePipeline().ScreenPicture = nullptr;
    Gl::DetachContext();
}

std::string DeviceName() {
    return Gl::HasContext() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

void SetScreenSize(int width, int height) {
    ThePipeline().Width = Max(width, 1);
    ThePipeline().Height = Max(height, 1);
}

int ScreenWidth() {
    return ThePipeline().Width;
}

int ScreenHeight() {
    return ThePipeline().Height;
}

void RenderFrame(Rasterise rasterise, std::uint32_t framebuffer, void (*beforePresenting)()) {
    const bool paint = rasterise == Rasterise::Yes && Gl::HasContext();
    Gl::CollectGarbage();
    if (paint) glDisable(GL_SCISSOR_TEST);
    OrderCameras();
    const Camera* cover = CoveringClear();
    bool anyPicture = false;
    for (Camera* camera : ThePipeline().Cameras) {
        if (!camera || camera == cover) continue;
        anyPicture |= !camera->Target;
        RenderCamera(*camera, paint);
    }
    if (beforePresenting) beforePresenting();
    if (paint)
        Present(cover        ? ScreenFill::Colour
                : anyPicture ? ScreenFill::Picture
                             : ScreenFill::Black,
                cover ? cover->Background : Color::Black, framebuffer);
}

void EndFrame() {
    Gl::ReleaseIdleCompiler();
    ImmediateDraws::Instance().Clear();
    RenderStats::EndFrame();
}

void RenderNow(Camera& camera) {
    if (!camera.Target) return Log::Error("A camera was asked to render without a target");
    if (!Gl::HasContext()) return RenderCamera(camera, false);
    Gl::CollectGarbage();
    const Gl::TargetScope restoreTarget;
    RenderCamera(camera, true);
}

// What was handed over is written before another file is read, or none is kept.
void KeepRehearsalsIn(const std::filesystem::path& file) {
    if (ThePipeline().LedgerWritten) ThePipeline().LedgerWritten.Wait();
    ThePipeline().Ledger.reset();
    ThePipeline().LedgerFile = file;
}

std::size_t RehearsedDrawsKept() {
    return ThePipeline().Ledger ? ThePipeline().Ledger->Readied() : 0;
}

namespace {

// The file is read under the stamp that its draws will be written under. The window opens before the content has made
// all its programs known, so a stamp taken then would never match the one a rehearsal saves with.
RehearsalLedger* LedgerAtFirstRehearsal() {
    Pipeline& pipeline = ThePipeline();
    if (!pipeline.Ledger && !pipeline.LedgerFile.empty())
        pipeline.Ledger.emplace(pipeline.LedgerFile, RehearsalStamp());
    return pipeline.Ledger ? &*pipeline.Ledger : nullptr;
}

}  // namespace

std::string RehearsalStamp() {
    const std::string cache = Gl::DriverCacheStamp();
    return cache.empty() ? cache : fmt::format("{}; programs {:016x}", cache, Shader::LibraryDigest());
}

// The driver readies a program for the samples of the picture drawn into, not for its size.
RenderTexturePtr Rehearsal::Target(const Camera& camera) {
    if (camera.Target) return camera.Target;
    if (_samples > 0) {
        if (!_standIn) _standIn = RenderTexture::Create("rehearsal", StandInSide, StandInSide, _samples);
        return _standIn;
    }
    ScreenPicture();  // Made again where the screen's size, scale or samples have changed.
    return ThePipeline().ScreenPicture;
}

bool Rehearsal::HandedOver(Camera& camera, double until) {
    if (!Gl::HasContext() || _handedOver) return true;
    RehearsalLedger* ledger = LedgerAtFirstRehearsal();
    const RehearsalCursor cursor = _helpers && _helpers->Available()
                                       ? RehearsalCursor::Lending(_done, until, ledger, _lent, *_helpers)
                                       : RehearsalCursor(_done, until, ledger);
    if (!Paint(camera, cursor)) return false;
    _handedOver = true;
    SaveLedger();
    return true;
}

// Whatever the helpers made, the main context makes its own code for a draw at its own first draw of it, loading it
// from the driver's cache: once they are done, the draws are made here too, in the same order, as they were before
// there were helpers, a few milliseconds each.
bool Rehearsal::Step(Camera& camera, double until) {
    if (!Gl::HasContext()) return true;
    if (!HandedOver(camera, until)) return false;
    if (!_lent.empty()) {
        if (!_helpers->Done()) return false;
        if (!Paint(camera, RehearsalCursor::AfterHelpers(_doneHere, until, _lent))) return false;
        _lent.clear();
        KeepHelpersDraws();
        _helpers->Forget();
    }
    _standIn = nullptr;
    return true;
}

bool Rehearsal::Paint(Camera& camera, RehearsalCursor cursor) {
    Pipeline& pipeline = ThePipeline();
    const Gl::TargetScope restoreTarget;
    pipeline.CameraBegins.Raise(camera);
    const View view(camera);
    pipeline.Visible.Gather(view, Gl::DeviceLimits().UniformAlignment);
    const bool withShadows = _samples == 0 || camera.Target;
    const bool done = pipeline.Painter->Rehearse(view, pipeline.Visible, Target(camera), withShadows, cursor);
    pipeline.CameraEnded.Raise(camera);
    return done;
}

// The helpers made each draw where the next launch looks for it, so even a launch that found no list keeps those.
void Rehearsal::KeepHelpersDraws() {
    Pipeline& pipeline = ThePipeline();
    if (!pipeline.Ledger) return;
    pipeline.Ledger->KeepMadeApart(_helpers->Made());
    SaveLedger();
}

void Rehearsal::SaveLedger() {
    Pipeline& pipeline = ThePipeline();
    if (!pipeline.Ledger) return;
    // Written in turn: a later save holds what an earlier one did.
    if (pipeline.LedgerWritten) pipeline.LedgerWritten.Wait();
    pipeline.LedgerWritten = pipeline.Ledger->Save(RehearsalStamp());
}

Event<Camera&>& CameraBegins() {
    return ThePipeline().CameraBegins;
}

Event<Camera&>& CameraEnded() {
    return ThePipeline().CameraEnded;
}

void HoldScreenShadows(bool held) {
    ThePipeline().ScreenShadowsHeld = held;
}

bool ScreenShadowsHeld() {
    return ThePipeline().ScreenShadowsHeld;
}

void HoldScreenScale(float most) {
    ThePipeline().ScreenScaleHeld = Max(most, 0.0f);
}

void HoldCompiler(bool held) {
    Gl::HoldCompiler(held);
}

}  // namespace OstrelKethra::Platform::RenderPipeline
