// Draws a GuiDrawList over the back buffer.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/gui/draw/GuiRuns.h"
#include "platform/render/GpuObject.h"

namespace OstrelKethra::Platform {

class GlyphAtlas;

class GuiRenderer {
public:
    void Draw(const GuiDrawList& list, GlyphAtlas& atlas);

private:
    struct Program {
        GpuObject Object;
        int ScreenSizeUniform = -1;
    };

    static Program MakeProgram(std::initializer_list<const char*> fragmentShader);
    const Program& ProgramFor(GuiShading shading) const;
    void CreateObjects();
    void UploadGlyphs(GlyphAtlas& atlas);
    void MakeRoomForGlyphs(int side, int rows);
    void GroupQuads(const GuiDrawList& list);
    void UploadQuads();
    void DrawRun(const GuiRun& run);

    Program _program;  // The whole shader.
    Program _tintProgram;
    Program _shapeProgram;
    GpuObject _vertexArray;
    GpuObject _vertices;
    GpuObject _indices;
    GpuObject _glyphs;
    int _glyphSide = 0;  // Of the atlas that the glyphs' picture was made for.
    int _glyphRows = 0;  // Of the atlas, from the top, that the glyphs' picture holds.
    std::size_t _indexedQuads = 0;
    int _imageIsSrgbUniform = -1;
    int _glyphRowsScaleUniform = -1;
    std::vector<GuiRun> _runs;  // Of the batch being drawn, kept for its room.
    ShadingGroups _groups;
    std::vector<uint32_t> _order;
    std::vector<GuiQuad> _grouped;  // The list's quads in the order they are drawn.
};

}  // namespace OstrelKethra::Platform
