/*
 * Both ways of taking a frame bind the back buffer first, because ReadRows reads whatever
 * framebuffer is bound. OfBackBuffer keeps the rows in GL's order, bottom first, whereas
 * SaveBackBuffer must hand them to the encoder top first and so walks both the strips and the rows
 * within them backwards.
 */
#include "platform/system/Screenshot.h"

#include <span>

#include "base/Files.h"
#include "base/Math.h"
#include "platform/render/Png.h"
#include "platform/render/RenderStats.h"
#include "platform/render/gl/Gl.h"
#include "platform/system/Screen.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Platform {

namespace {

// Rows read back at once by SaveBackBuffer: 160 KB at 1280 pixels across.
constexpr int StripRows = 32;

// Rows [first, first + count) of the back buffer, opaque, bottom row first.
void ReadRows(int first, int count, int width, std::vector<Color32>& pixels) {
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(count));
    glReadPixels(0, first, width, count, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The alpha that drawing left behind would otherwise show as transparency in the picture.
    for (Color32& pixel : pixels) pixel.A = 255;
}

}  // namespace

Screenshot Screenshot::OfBackBuffer() {
    Screenshot shot{Screen::Width(), Screen::Height()};
    const DriverTimer timer;
    glBindFramebuffer(GL_FRAMEBUFFER, Window::BackBuffer());
    ReadRows(0, shot.Height, shot.Width, shot.Pixels);
    return shot;
}

void Screenshot::SaveBackBuffer(const std::string& path) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    PngEncoder encoder(width, height);
    std::vector<Color32> strip;
    glBindFramebuffer(GL_FRAMEBUFFER, Window::BackBuffer());
    // At a height of 720 the first strip is rows 688 to 719, and the last is the 16 rows left
    // over, 0 to 15.
    for (int top = height; top > 0; top -= StripRows) {
        const int rows = Min(StripRows, top);
        {
            // The inner scope ends the timer before the rows are encoded.
            const DriverTimer timer;
            ReadRows(top - rows, rows, width, strip);
        }
        for (int row = rows - 1; row >= 0; --row)
            encoder.AddRow(std::span(strip).subspan(static_cast<std::size_t>(row) * width, width));
    }
    WriteFileAtomically(path, encoder.Finish());
}

void Screenshot::SavePng(const std::string& path) const {
    WritePng(path, Pixels, Width, Height);
}

}  // namespace OstrelKethra::Platform
