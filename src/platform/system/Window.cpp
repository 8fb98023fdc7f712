/*
 * The window, its context and the headless back buffer are file-level state that Open or
 * OpenHeadless sets up, both through StartVideo and CreateWindowAndContext. Sizes and density are
 * passed on to Screen, by RefreshMetrics for a real window and by ResizeBackBuffer for a headless
 * one. Functions that concern a visible window do nothing, or give a neutral answer, when there is
 * none. The helper contexts stay outside this state: their owner holds the surface and context and
 * hands them back to be closed.
 */
#include "platform/system/Window.h"

#include <epoxy/gl.h>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/render/RenderPipeline.h"
#include "platform/system/Device.h"
#include "platform/system/Screen.h"

namespace OstrelKethra::Platform::Window {
namespace {

constexpr int MinWidth = 320;
constexpr int MinHeight = 180;
constexpr int HeadlessSurfaceSize = 16;  // The context needs a surface, but nothing is drawn to it.

SDL_Window* window = nullptr;
bool headless = false;
GLuint backBuffer = 0;
GLuint backBufferColor = 0;

// SDL keeps only its latest error, so this has to be called before another SDL call can replace
// the message.
[[noreturn]] void Fail(const char* what) {
    throw GraphicsError(fmt::format("{}: {}", what, SDL_GetError()));
}

void StartVideo() {
    // Input turns the first finger into a pointer itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start the display");
    // The attributes need the video subsystem running and act on windows and contexts created
    // afterwards, so they belong between the two.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // SDL asks for a depth buffer unless told otherwise.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void CreateWindowAndContext(const char* title, int width, int height, Uint32 flags) {
    SDL_Window* created = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                           flags | SDL_WINDOW_OPENGL);
    if (!created) Fail("Cannot open a window for OpenGL ES 3.0");
    if (!SDL_GL_CreateContext(created)) Fail("Cannot create an OpenGL ES 3.0 context");
    // Set only once the context exists, so that after a failure above IsOpen stays false and
    // opening can be tried again.
    window = created;
    // Creating the context also made it current on this thread, which the GL calls from here on
    // rely on.
    RenderPipeline::AttachContext();
    Device::Info().GraphicsName = RenderPipeline::DeviceName();
    Device::Info().Model = SDL_GetPlatform();
    Device::Info().MemoryMegabytes = SDL_GetSystemRAM();
}

void ResizeBackBuffer(int width, int height) {
    // GL never hands out the name 0, so it marks a buffer not yet made. Later calls keep both
    // names and replace only the storage, so the value of BackBuffer stays valid across resizes.
    if (!backBuffer) {
        glGenFramebuffers(1, &backBuffer);
        glGenRenderbuffers(1, &backBufferColor);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, backBufferColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, backBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, backBufferColor);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError(fmt::format("Cannot make a back buffer of {}x{} pixels", width, height));
    }
    // Screen learns the size only after the framebuffer proved complete.
    Screen::Resize(width, height);
}

}  // namespace

void Open(const std::string& title, int width, int height) {
    // A second call changes nothing, neither title nor size, and neither does a call after
    // OpenHeadless.
    if (window) return;
    StartVideo();
    // Without a display SDL falls back to a driver whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        throw GraphicsError("No display to open a window on; -headless runs without one");
    }
    CreateWindowAndContext(title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_DisableScreenSaver();
    SDL_SetWindowMinimumSize(window, MinWidth, MinHeight);
    RefreshMetrics();
}

void OpenHeadless(int width, int height) {
    if (!window) {
        // The override priority wins over a driver named in the environment, and the hint must be
        // set before StartVideo, where SDL picks its driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        StartVideo();
        CreateWindowAndContext("", HeadlessSurfaceSize, HeadlessSurfaceSize, SDL_WINDOW_HIDDEN);
        headless = true;
    }
    // After Open this is false, so a real window keeps its size and gets no separate back buffer.
    if (headless) ResizeBackBuffer(width, height);
}

bool IsOpen() {
    return window != nullptr;
}
bool IsHeadless() {
    return headless;
}
uint32_t BackBuffer() {
    return backBuffer;
}

bool IsOutOfSight() {
    if (!window || headless) return false;
    const Uint32 flags = SDL_GetWindowFlags(window);
    return (flags & SDL_WINDOW_MINIMIZED) != 0 || (flags & SDL_WINDOW_SHOWN) == 0;
}

void RefreshMetrics() {
    if (!window || headless) return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // An empty drawable is not passed on, so Screen keeps its last usable size.
    if (width > 0 && height > 0) Screen::Resize(width, height);

    const int display = SDL_GetWindowDisplayIndex(window);
    float dpi = 0.0f;
    // The horizontal density is taken; when SDL has none, the earlier value stays.
    if (SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) == 0) Screen::SetDisplayDpi(dpi);
    // Any other answer, unknown or portrait included, counts as LandscapeLeft.
    const bool flipped = SDL_GetDisplayOrientation(display) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
    Screen::SetOrientation(flipped ? ScreenOrientation::LandscapeRight : ScreenOrientation::LandscapeLeft);
}

float PixelScale() {
    if (!window || headless) return 1.0f;
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    // A drawable 2560 pixels wide in a window of 1280 gives 2. The pixel width comes from Screen,
    // so it is as recent as the last RefreshMetrics.
    return width > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(width) : 1.0f;
}

int DisplayRate() {
    constexpr int Usual = 60;
    SDL_DisplayMode mode{};
    if (!window || headless || SDL_GetWindowDisplayMode(window, &mode) != 0) return Usual;
    // SDL reports a rate of 0 when it is unspecified.
    return mode.refresh_rate > 0 ? mode.refresh_rate : Usual;
}

void CloseHelperContext(const HelperContext& helper) {
    // The context goes before the window that it was made for.
    SDL_GL_DeleteContext(helper.Context);
    SDL_DestroyWindow(static_cast<SDL_Window*>(helper.Surface));
}

bool StartHiddenVideo() {
    try {
        StartVideo();
        return true;
    } catch (const GraphicsError&) {
        return false;
    }
}

// Needs StartHiddenVideo first, for the video subsystem and the attributes that ask for OpenGL ES
// 3.0. The caller owns the result and ends it with CloseHelperContext.
std::optional<HelperContext> OpenHiddenContext() {
    SDL_Window* surface = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!surface) return std::nullopt;
    SDL_GLContext context = SDL_GL_CreateContext(surface);
    if (!context) {
        // Without a context the caller gets nothing to close, so the surface is destroyed here.
        SDL_DestroyWindow(surface);
        return std::nullopt;
    }
    return HelperContext{surface, context};
}

void SetVSync(bool on) {
    if (window && !headless) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void SetMouseCaptured(bool captured) {
    if (window && !headless) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

void Present() {
    if (window && !headless) SDL_GL_SwapWindow(window);
}

}  // namespace OstrelKethra::Platform::Window
