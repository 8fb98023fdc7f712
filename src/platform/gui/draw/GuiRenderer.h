// Draws a GuiDrawList over the back buffer.
#pragma once

#include <cstddef>

#include "platform/render/GpuObject.h"

namespace OstrelKethra::Platform {

class GlyphAtlas;
class GuiDrawList;

class GuiRenderer {
public:
    void Draw(const GuiDrawList& list, GlyphAtlas& atlas);

private:
    void CreateObjects();
    void UploadGlyphs(GlyphAtlas& atlas);
    void UploadQuads(const GuiDrawList& list);

    GpuObject _program;
    GpuObject _vertexArray;
    GpuObject _vertices;
    GpuObject _indices;
    GpuObject _glyphs;
    std::size_t _indexedQuads = 0;
    int _screenSizeUniform = -1;
    int _imageIsSrgbUniform = -1;
};

}  // namespace OstrelKethra::Platform
