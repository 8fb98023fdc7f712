#include "platform/system/Application.h"

#include <fmt/format.h>

#include <malloc.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "base/Log.h"
#include "base/Tasks.h"
#include "platform/audio/AudioDevice.h"
#include "platform/gui/GuiContext.h"
#include "platform/input/Input.h"
#include "platform/input/InputDevices.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderStats.h"
#include "platform/render/gl/DriverHelperMain.h"
#include "platform/render/gl/Gl.h"
#include "platform/scene/Scene.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Device.h"
#include "platform/system/FramePacer.h"
#include "platform/system/FramePlan.h"
#include "platform/system/Preferences.h"
#include "platform/system/Screen.h"
#include "platform/system/UserCache.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Platform {
namespace {

using RenderPipeline::Rasterise;

struct LoopState {
    std::optional<int> ExitStatus;
    bool VSync = true;
    int TargetFrameRate = Application::UnlimitedFrameRate;
    bool BackBufferIsCurrent = false;
    bool PictureHeld = false;  // The last frame's picture waits in the back buffer to be shown.
    bool ShowAtOnce = false;   // This frame's picture is not held, whatever the pace.
    int FramesPresented = 0;
    int PaintRate = 0;          // Pictures a second at most; 0 for every frame's.
    double PresentedAt = -1e9;  // By MonotonicSeconds.
    FrameTiming LastFrame;
};

LoopState loop;

// Which draws the driver was readied for in a window, kept from launch to launch with the driver's own cache.
constexpr std::string_view ReadiedDrawsFile = "readied-draws.txt";

void OpenWindow(const LaunchOptions& options) {
    if (options.Headless) {
        Window::OpenHeadless(options.Width, options.Height);
    } else {
        Window::Open(options.Title, options.Width, options.Height);
        RenderPipeline::KeepRehearsalsIn(UserCacheFile(ReadiedDrawsFile));
    }
    Window::SetVSync(loop.VSync);
}

// Blocks from this size up get pages of their own, which go back to the system as soon as they are freed.
constexpr int OwnPagesFrom = 128 * 1024;

// Memory that a worker frees while the world loads is otherwise kept in that worker's own heap, where the main
// thread and the driver cannot use it again; with one heap for all threads the process stays about 40 MB smaller.
// The threads allocate seldom enough that sharing costs no measurable time. Large blocks, such as the pictures and
// vertices that go to the driver when first drawn and the driver's own scratch, would otherwise leave holes in that
// heap which it cannot give back: with pages of their own the forest's peak is about 15 MB lower, for a start-up about
// an eighth longer. Before any thread starts.
void SetUpHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
}

// Without it, a software renderer draws the menu and the loading screen as often as it can, on every core, which the
// loading work on the pool then waits for.
int UnheldVSyncRate() {
    if (!loop.VSync || Window::IsHeadless() || Gl::DeviceLimits().PresentWaits) return 0;
    return Window::DisplayRate();
}

void PoseAsPhone(bool on) {
    Device::Info().IsMobile = on;
    Screen::SetPosingAsPhone(on);
}

void RunInterfacePass() {
    // By index: a component may add others while it runs.
    for (size_t index = 0; index < Scene::GuiComponents().size(); ++index) {
        Component* component = Scene::GuiComponents()[index];
        if (!component || !component->IsActiveAndEnabled()) continue;
        GuiContext::Get().BeginOwner(component->InstanceId());
        component->OnGui();
    }
}

// A software renderer's picture is shown once the next frame's scene has been handed to it: its fill threads then
// finish one frame's picture and interface while this thread begins the next, where each would otherwise wait for the
// other. That shows each picture a frame later, so it is done only while the frames come as fast as the renderer
// allows, each beginning without waiting for its turn. The first frame, one that waited for its turn (such as the
// menus' and the loading screen's), one that the game asks to show at once (the world's first: the loading frame
// before it may have run too long to leave it a wait, and the next may be a long one) and any longer than this are
// shown at once.
constexpr double LongestHeldFrame = 0.1;       // Seconds.
constexpr double LongestUnwaitedTurn = 0.001;  // Seconds.

void Present() {
    const DriverTimer timer;
    Window::Present();
    ++loop.FramesPresented;
    loop.PresentedAt = MonotonicSeconds();
}

// Handed over at once, the held picture and its interface are filled while this thread begins the next frame, rather
// than only once that frame binds a picture of its own.
void HandOverHeldPicture() {
    const DriverTimer timer;
    glFlush();
}

void PresentHeldPicture() {
    if (std::exchange(loop.PictureHeld, false)) Present();
}

void PresentOrHold(double frameSeconds, bool atOnce) {
    const bool hold =
        !Gl::DeviceLimits().PresentWaits && loop.FramesPresented > 0 && !atOnce && frameSeconds < LongestHeldFrame;
    if (hold) {
        HandOverHeldPicture();
        loop.PictureHeld = true;
    } else {
        Present();
    }
}

void DrawFrame(Rasterise rasterise) {
    RenderPipeline::RenderFrame(rasterise, Window::BackBuffer(), PresentHeldPicture);
    GuiContext::Get().RunFrame(RunInterfacePass);
    loop.BackBufferIsCurrent = rasterise == Rasterise::Yes;
    if (loop.BackBufferIsCurrent) GuiContext::Get().Rasterise();
}

// Paints a frame that has only been counted so far, without counting it twice.
void RasteriseLate() {
    const RenderStats counted = RenderStats::ThisFrame();
    const double start = MonotonicSeconds();
    RenderPipeline::RenderFrame(Rasterise::Yes, Window::BackBuffer());
    GuiContext::Get().Rasterise();
    RenderStats::ThisFrame() = counted;
    RenderStats::ThisFrame().DriverSeconds += MonotonicSeconds() - start;
    loop.BackBufferIsCurrent = true;
}

// The pool's work reads the scene, the content and the tables that live until the program ends, so it is stopped and
// joined before any of them goes, however the program leaves its main function.
struct WorkEndsFirst {
    WorkEndsFirst() = default;
    WorkEndsFirst(const WorkEndsFirst&) = delete;
    WorkEndsFirst& operator=(const WorkEndsFirst&) = delete;
    ~WorkEndsFirst() { StopWorkers(); }
};

}  // namespace

struct Application::Parts {
    explicit Parts(const LaunchOptions& options) : Options(options) {
        if (options.Headless) Audio.emplace(AudioDevice::Output::Nowhere);
    }

    // Speakers can take a tenth of a second to open, so they wait until the first frame is on the screen. Nothing is
    // mixed before then.
    void OpenSpeakersOnce() {
        if (!Audio) Audio.emplace(AudioDevice::Output::Speakers);
    }

    LaunchOptions Options;
    std::optional<AudioDevice> Audio;
    InputDevices Devices;
    FramePacer Pacer;
};

int Application::Main(int argumentCount, char** arguments, const GameDescription& game) try {
    if (const std::optional<int> status = DriverHelpers::ServeIfAsked(argumentCount, arguments)) return *status;
    SetUpHeap();
    CommandLine::Set({arguments + Min(1, argumentCount), arguments + argumentCount});
    LaunchOptions options = LaunchOptions::Parse(CommandLine::Arguments());
    options.Title = game.Title;
    if (options.Help) {
        fmt::print("{}\n\nSwitches:\n{}{}", game.Title, LaunchOptions::Usage(), game.Usage);
        return EXIT_SUCCESS;
    }
    if (game.BeforeWindow) game.BeforeWindow();
    Application application(options);
    const WorkEndsFirst workEndsFirst;
    game.Boot();
    application.Step();
    if (game.FirstFrameShown && !IsQuitting()) game.FirstFrameShown();
    return application.Run();
} catch (const std::exception& error) {
    StopWorkers();  // The work begun before the window, when the window could not be opened.
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}

Application::Application(const LaunchOptions& options) {
    loop = {};
    OpenWindow(options);
    PoseAsPhone(options.Phone);
    Preferences::Open(options.PreferencesFile);
    _parts = std::make_unique<Parts>(options);
}

Application::~Application() {
    Scene::NotifyQuit();
    Scene::Clear();
    Preferences::Flush();
    GuiContext::Get().Reset();
    Input::Reset();
    PoseAsPhone(false);
}

int Application::Run() {
    while (!IsQuitting()) Step();
    return *loop.ExitStatus;
}

void Application::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) RunFrame(nullptr);
}

Screenshot Application::StepAndCapture() {
    Screenshot picture;
    RunFrame(&picture);
    return picture;
}

void Application::RunFrame(Screenshot* picture) {
    FramePlan plan = PlanFrame({.Headless = Window::IsHeadless(),
                                .OutOfSight = Window::IsOutOfSight(),
                                .PictureWanted = picture != nullptr,
                                .Uncapped = _parts->Options.Uncapped,
                                .TargetFrameRate = loop.TargetFrameRate,
                                .UnheldVSyncRate = UnheldVSyncRate(),
                                .PaintRate = loop.PaintRate,
                                .SecondsSincePainted = MonotonicSeconds() - loop.PresentedAt});
    const double asked = MonotonicSeconds();
    const float wallSeconds = _parts->Pacer.BeginFrame(plan.FrameRate);
    const double start = MonotonicSeconds();
    const double processorAtStart = ThreadProcessorSeconds();
    Scene::BeginFrame(_parts->Options.FixedFrameSeconds.value_or(wallSeconds), wallSeconds);
    ReadInput();
    Scene::Update();
    Scene::Animate();
    Scene::LateUpdate();
    if (plan.HeldBack && loop.ShowAtOnce) plan.Paint = plan.Present = true;
    DrawFrame(plan.Paint ? Rasterise::Yes : Rasterise::No);
    if (picture) *picture = CaptureScreen();
    Scene::EndFrame();
    const bool atOnce = std::exchange(loop.ShowAtOnce, false) || start - asked > LongestUnwaitedTurn;
    if (plan.Present) PresentOrHold(MonotonicSeconds() - start, atOnce);
    loop.BackBufferIsCurrent = false;
    RenderPipeline::EndFrame();

    const double inDriver = RenderStats::LastFrame().DriverSeconds;
    loop.LastFrame = {.WorkSeconds = MonotonicSeconds() - start - inDriver,
                      .DriverSeconds = inDriver,
                      .ProcessorSeconds = ThreadProcessorSeconds() - processorAtStart};
    _parts->OpenSpeakersOnce();
}

void Application::ReadInput() {
    const bool hadFocus = Input::HasFocus();
    _parts->Devices.SetTyping(Gui::AnyFieldFocused());
    if (_parts->Devices.Poll()) Quit();
    Input::BeginFrame();
    if (Input::HasFocus() != hadFocus) Scene::NotifyFocusChanged(Input::HasFocus());
}

Screenshot Application::CaptureScreen() {
    if (!loop.BackBufferIsCurrent) RasteriseLate();
    return Screenshot::OfBackBuffer();
}

void Application::SaveScreen(const std::string& path) {
    if (!loop.BackBufferIsCurrent) RasteriseLate();
    Screenshot::SaveBackBuffer(path);
}

void Application::Quit(int exitStatus) {
    if (!loop.ExitStatus) loop.ExitStatus = exitStatus;
}

bool Application::IsQuitting() {
    return loop.ExitStatus.has_value();
}

void Application::SetVSync(bool on) {
    loop.VSync = on;
    Window::SetVSync(on);
}

bool Application::VSync() {
    return loop.VSync;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    loop.TargetFrameRate = framesPerSecond;
}
int Application::TargetFrameRate() {
    return loop.TargetFrameRate;
}
const FrameTiming& Application::LastFrame() {
    return loop.LastFrame;
}

void Application::ShowThisFrameAtOnce() {
    loop.ShowAtOnce = true;
}

void Application::HoldPaintingTo(int picturesPerSecond) {
    loop.PaintRate = Max(picturesPerSecond, 0);
}

}  // namespace OstrelKethra::Platform
