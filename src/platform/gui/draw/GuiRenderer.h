// Draws a GuiDrawList over the back buffer.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gui/draw/GuiRuns.h"
#include "platform/render/GpuObject.h"

namespace OstrelKethra::Platform {

class GlyphAtlas;

class GuiRenderer {
public:
    void Draw(const GuiDrawList& list, GlyphAtlas& atlas);

private:
    void CreateObjects();
    void UploadGlyphs(GlyphAtlas& atlas);
    void UploadQuads(const GuiDrawList& list);
    void DrawRun(const GuiRun& run);

    GpuObject _program;
    GpuObject _plainProgram;
    GpuObject _vertexArray;
    GpuObject _vertices;
    GpuObject _indices;
    GpuObject _glyphs;
    std::size_t _indexedQuads = 0;
    int _screenSizeUniform = -1;
    int _imageIsSrgbUniform = -1;
    int _plainScreenSizeUniform = -1;
    std::vector<GuiRun> _runs;  // Of the batch being drawn, kept for its room.
};

}  // namespace OstrelKethra::Platform
