// The running program: it opens the window and the devices and turns the frame loop. Only one exists at a time. A test
// makes one from LaunchOptions::ForTests, builds its scene, injects input and steps it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/system/LaunchOptions.h"
#include "platform/system/Screenshot.h"

namespace OstrelKethra::Platform {

struct GameDescription {
    std::string_view Title;
    std::string_view Usage;  // Help lines for the game's own switches.
    // Work for the worker pool that needs neither the window nor the graphics context, begun before they are made,
    // which takes the main thread alone for a while. May be empty.
    std::function<void()> BeforeWindow;
    std::function<void()> Boot;  // Builds the first scene, once the platform is up.
    // Work that can wait until the first frame has been shown, so that it does not delay it. May be empty.
    std::function<void()> FirstFrameShown;
};

// The last finished frame on the main thread, without the wait for its turn. RenderStats has its other counters.
struct FrameTiming {
    double WorkSeconds = 0.0;    // The program's own.
    double DriverSeconds = 0.0;  // Submitting to the graphics driver or waiting for it.
    // The main thread's processor time in the frame, all of it: the program's own and the driver's work on the thread.
    double ProcessorSeconds = 0.0;
};

class Application {
public:
    static constexpr int UnlimitedFrameRate = -1;

    // All of main(): reads the switches, boots the game, runs it, and returns the exit status.
    static int Main(int argumentCount, char** arguments, const GameDescription& game);

    // Throws GraphicsError.
    explicit Application(const LaunchOptions& options);
    // Tells the components that the program quits, destroys the scene and saves the preferences.
    ~Application();

    // Until someone quits. Returns the exit status.
    int Run();
    void Step(int frames = 1);
    // One frame, and its picture.
    Screenshot StepAndCapture();

    // The picture of this frame, for a routine that has waited for the end of it.
    static Screenshot CaptureScreen();
    // Writes that picture as a PNG file without holding all of it. Creates missing folders; throws std::system_error.
    static void SaveScreen(const std::string& path);

    // The frame in hand is the last.
    static void Quit(int exitStatus = 0);
    static bool IsQuitting();

    // Headless runs remember these but keep their own pace.
    static void SetVSync(bool on);
    static bool VSync();
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    static const FrameTiming& LastFrame();

    // The frame in hand is shown as soon as it ends, even where frames are otherwise shown one frame late: the first
    // frame of a new scene, which the next frame should not keep off the screen.
    static void ShowThisFrameAtOnce();
    // A window in sight paints and shows at most this many pictures a second from the next frame on, however fast its
    // frames come, until 0 lifts the hold; the frames in between are counted, not painted. A frame asked to be shown
    // at once, or read back, is painted all the same.
    static void HoldPaintingTo(int picturesPerSecond);

private:
    struct Parts;

    void RunFrame(Screenshot* picture);
    void ReadInput();

    std::unique_ptr<Parts> _parts;
};

}  // namespace OstrelKethra::Platform
