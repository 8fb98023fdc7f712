#include "platform/system/Screenshot.h"

#include "platform/render/Png.h"
#include "platform/render/RenderStats.h"
#include "platform/render/gl/Gl.h"
#include "platform/system/Screen.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Platform {

Screenshot Screenshot::OfBackBuffer() {
    Screenshot shot{Screen::Width(), Screen::Height()};
    shot.Pixels.resize(static_cast<size_t>(shot.Width) * static_cast<size_t>(shot.Height));
    const DriverTimer timer;
    glBindFramebuffer(GL_FRAMEBUFFER, Window::BackBuffer());
    glReadPixels(0, 0, shot.Width, shot.Height, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());
    for (Color32& pixel : shot.Pixels) pixel.A = 255;
    return shot;
}

void Screenshot::SavePng(const std::string& path) const {
    WritePng(path, Pixels, Width, Height);
}

}  // namespace OstrelKethra::Platform
