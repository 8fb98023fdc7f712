// The program's one window and its OpenGL ES 3.0 context. Textures and meshes are cached for the life of the process,
// so the context lives that long too: it is opened once and never closed.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace OstrelKethra::Platform {

// The machine offers no window or no usable context. The text is one line for the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Window {

// Opens a resizable window, which keeps the screen awake, and makes its context current. Throws GraphicsError.
void Open(const std::string& title, int width, int height);

// Makes a context that needs no display current, with an off-screen back buffer of the given size. Calling it again
// only resizes the back buffer, so tests may call it freely. Throws GraphicsError.
void OpenHeadless(int width = 1280, int height = 720);

bool IsOpen();
bool IsHeadless();

// The GL framebuffer that a frame ends in: RGBA8 of the screen's size, holding display (sRGB-encoded) values with no
// conversion on write, without depth or multisampling.
uint32_t BackBuffer();

// The window is minimised or hidden, so that nothing drawn in it would be seen. Never for a headless context.
bool IsOutOfSight();

// Copies the window's size and density into Screen.
void RefreshMetrics();

// Pixels per window coordinate; above 1 on dense screens.
float PixelScale();

// The display's refreshes a second, 60 where it does not say.
int DisplayRate();

// A context on a hidden surface of its own, for a process that shows nothing.
struct HelperContext {
    void* Surface = nullptr;
    void* Context = nullptr;
};
void CloseHelperContext(const HelperContext& helper);
// In a process that shows nothing: starts the display without a window, false where it cannot.
bool StartHiddenVideo();
// There: a context of its own, sharing nothing, on a hidden surface, current on this thread.
std::optional<HelperContext> OpenHiddenContext();

void SetVSync(bool on);
void SetMouseCaptured(bool captured);
void Present();

}  // namespace Window
}  // namespace OstrelKethra::Platform
