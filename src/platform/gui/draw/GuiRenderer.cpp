/*
 * Draws a finished quad list over the back buffer with OpenGL. Draw makes its objects on first
 * use, brings the glyph picture up to date, reorders the quads within their batches and uploads
 * them, then issues each batch as runs of one shading. Three programs share the vertex layout, and
 * the whole one can draw everything the cheaper two can. It has to be in use whenever a run is not
 * being drawn, because the uniforms set along the way belong to it.
 */
#include "platform/gui/draw/GuiRenderer.h"

#include <bit>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "base/Math.h"
#include "platform/gui/draw/GuiDrawList.h"
#include "platform/gui/draw/GuiRuns.h"
#include "platform/gui/draw/GuiShader.h"
#include "platform/gui/text/GlyphAtlas.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"
#include "platform/system/Screen.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Platform {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<uint32_t, 6> QuadCorners = {0, 1, 2, 0, 2, 3};
constexpr GLint ImageUnit = 0;
constexpr GLint GlyphUnit = 1;

// One attribute may span neighbouring fields of GuiVertex: the four floats at Position take in Uv,
// and the two shorts at Paint take in Border. Reordering those fields would change what the shader
// reads.
struct Attribute {
    GLint Components;
    GLenum Type;
    GLboolean Normalised;
    size_t Offset;
};

// In the order of the shader's locations.
constexpr Attribute Attributes[] = {
    {4, GL_FLOAT, GL_FALSE, offsetof(GuiVertex, Position)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(GuiVertex, Tint)},
    {2, GL_UNSIGNED_SHORT, GL_FALSE, offsetof(GuiVertex, Paint)},
    {4, GL_FLOAT, GL_FALSE, offsetof(GuiVertex, FromCentre)},
    {4, GL_UNSIGNED_SHORT, GL_FALSE, offsetof(GuiVertex, Radii)},
};

// The glyphs' picture holds only the rows of the atlas that the glyphs have reached, rounded up to a power of two and
// grown as they reach further: the driver keeps all of a picture, 16 MB for the whole atlas, and a screen's text
// mostly lies in its first few hundred rows.
constexpr int FewestGlyphRows = 256;

// A run of a cheaper shading smaller than this is left in the run around it: another call would cost more than it
// saves.
constexpr float LeastCheapRunArea = 128.0f * 128.0f;

// With a buffer bound, OpenGL takes its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// `sources` are joined in their order.
void AttachShader(GLuint program, GLenum stage, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

GpuObject LinkProgram(std::initializer_list<const char*> fragmentShader) {
    GpuObject program(GpuKind::Program);
    AttachShader(program.Name(), GL_VERTEX_SHADER, {GuiVertexShader});
    AttachShader(program.Name(), GL_FRAGMENT_SHADER, fragmentShader);
    // A stage that did not compile also makes the link fail, so this one test covers both.
    if (Gl::LinkProgram(program.Name())) return program;
    char reason[256] = {};
    glGetProgramInfoLog(program.Name(), sizeof reason, nullptr, reason);
    throw GraphicsError(std::string("Cannot build the interface shader: ") + reason);
}

void SetRenderState() {
    glBindFramebuffer(GL_FRAMEBUFFER, Window::BackBuffer());
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: half over half gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
}

GpuObject NewGlyphPicture(int side, int rows) {
    GpuObject picture(GpuKind::Texture);
    glBindTexture(GL_TEXTURE_2D, picture.Name());
    // This storage cannot be resized, so growing means a new picture. It is left bound to the
    // active texture unit.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, side, rows);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return picture;
}

// Between the back buffer's drawing, which is bound again afterwards.
void CopyGlyphRows(const GpuObject& from, const GpuObject& to, int side, int rows) {
    const GpuObject read(GpuKind::Framebuffer), draw(GpuKind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read.Name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.Name(), 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw.Name());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, to.Name(), 0);
    // The scissor would cut the copy too, and it still holds the rectangle of some earlier
    // drawing.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, side, rows, 0, 0, side, rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, Window::BackBuffer());
}

}  // namespace

void GuiRenderer::Draw(const GuiDrawList& list, GlyphAtlas& atlas) {
    if (list.Quads().empty()) return;
    if (!_program.Object) CreateObjects();
    SetRenderState();
    // Each program has its own copy of the screen size. The order matters: Whole comes last and so
    // stays in use for the glyph and batch uniforms set below.
    for (const GuiShading shading : {GuiShading::Tint, GuiShading::Shape, GuiShading::Whole}) {
        const Program& program = ProgramFor(shading);
        glUseProgram(program.Object.Name());
        glUniform2f(program.ScreenSizeUniform, Screen::Size().X, Screen::Size().Y);
    }
    // Bound before the uploads, since the index buffer binding belongs to the vertex array.
    glBindVertexArray(_vertexArray.Name());
    UploadGlyphs(atlas);
    GroupQuads(list);
    UploadQuads();

    // UploadGlyphs leaves the glyphs' unit active, and binding a batch's image there would replace
    // the glyph picture.
    glActiveTexture(GL_TEXTURE0 + ImageUnit);
    for (const GuiBatch& batch : list.Batches()) {
        const Texture& image = batch.Image ? *batch.Image : *Texture::White();
        image.Bind();
        glUniform1i(_imageIsSrgbUniform, image.Format() != TextureFormat::Linear8);
        const GuiClip& clip = batch.Clip;
        // OpenGL counts rows from the bottom: on a screen 1080 high, a clip from 100 to 300 starts
        // at 780 and is 200 high.
        glScissor(clip.Left, Screen::Height() - clip.Bottom, clip.Right - clip.Left, clip.Bottom - clip.Top);
        CutIntoRuns(_grouped, batch, LeastCheapRunArea, _runs);
        for (const GuiRun& run : _runs) DrawRun(run);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

const GuiRenderer::Program& GuiRenderer::ProgramFor(GuiShading shading) const {
    switch (shading) {
        case GuiShading::Tint: return _tintProgram;
        case GuiShading::Shape: return _shapeProgram;
        case GuiShading::Whole: break;
    }
    return _program;
}

// The whole program is the one in use between runs.
void GuiRenderer::DrawRun(const GuiRun& run) {
    const bool cheaper = run.Shading != GuiShading::Whole;
    if (cheaper) glUseProgram(ProgramFor(run.Shading).Object.Name());
    // Each quad has six indices of four bytes, so a run that starts at quad 10 begins at byte 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.QuadCount * QuadCorners.size()), GL_UNSIGNED_INT,
                   BufferOffset(run.FirstQuad * sizeof QuadCorners));
    // The next batch sets its image uniform on whichever program is in use.
    if (cheaper) glUseProgram(_program.Object.Name());
}

GuiRenderer::Program GuiRenderer::MakeProgram(std::initializer_list<const char*> fragmentShader) {
    Program program{LinkProgram(fragmentShader)};
    program.ScreenSizeUniform = glGetUniformLocation(program.Object.Name(), "screenSize");
    return program;
}

void GuiRenderer::CreateObjects() {
    _tintProgram = MakeProgram({GuiPlainFragmentShader});
    _shapeProgram = MakeProgram({GuiFragmentCommon, GuiShapeFragmentShader});
    _program = MakeProgram({GuiFragmentCommon, GuiFragmentShader});
    const GLuint whole = _program.Object.Name();
    glUseProgram(whole);
    // The texture units never change, so the samplers are set just once, while their program is in
    // use.
    glUniform1i(glGetUniformLocation(whole, "image"), ImageUnit);
    glUniform1i(glGetUniformLocation(whole, "glyphs"), GlyphUnit);
    _imageIsSrgbUniform = glGetUniformLocation(whole, "imageIsSrgb");
    _glyphRowsScaleUniform = glGetUniformLocation(whole, "glyphRowsScale");

    _vertexArray = GpuObject(GpuKind::VertexArray);
    _vertices = GpuObject(GpuKind::Buffer);
    _indices = GpuObject(GpuKind::Buffer);
    glBindVertexArray(_vertexArray.Name());
    // Each attribute pointer remembers the array buffer bound when it is set, so the vertices must
    // be bound before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    for (GLuint location = 0; const Attribute& attribute : Attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Components, attribute.Type, attribute.Normalised, sizeof(GuiVertex),
                              BufferOffset(attribute.Offset));
    }
}

// Sets the picture's row scale in the whole program, which must be the one in use. An atlas of another side has
// started over, so nothing of the old picture is kept.
void GuiRenderer::MakeRoomForGlyphs(int side, int rows) {
    const bool sameSide = _glyphs && side == _glyphSide;
    if (sameSide && rows <= _glyphRows) return;
    // 300 rows become 512 and 100 become 256, but never more than the atlas has.
    const int grown = Min(side, Max(FewestGlyphRows, static_cast<int>(std::bit_ceil(static_cast<unsigned>(rows)))));
    GpuObject picture = NewGlyphPicture(side, grown);
    // The atlas hands over only its new patches, so glyphs sent earlier have to be carried across.
    if (sameSide) CopyGlyphRows(_glyphs, picture, side, _glyphRows);
    _glyphs = std::move(picture);
    _glyphSide = side;
    _glyphRows = grown;
    // Glyph coordinates are fractions of the atlas's full side. With a side of 2048 and 512 rows
    // the scale is 4: row 256 lies at 0.125 of the atlas and at 0.5 of the picture.
    glUniform1f(_glyphRowsScaleUniform, static_cast<float>(side) / static_cast<float>(grown));
}

void GuiRenderer::UploadGlyphs(GlyphAtlas& atlas) {
    glActiveTexture(GL_TEXTURE0 + GlyphUnit);
    // May replace the picture, so it runs before the bind, and after the glyphs' unit is made
    // active because a new picture is bound there.
    MakeRoomForGlyphs(atlas.Side(), atlas.RowsInUse());
    glBindTexture(GL_TEXTURE_2D, _glyphs.Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // A patch is as wide as its glyph.
    atlas.SendNewPatches([](const AtlasPatch& patch, const uint8_t* pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.X, patch.Y, patch.Width, patch.Height, GL_RED, GL_UNSIGNED_BYTE,
                        pixels);
    });
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Batches keep their places: only the quads within each move.
void GuiRenderer::GroupQuads(const GuiDrawList& list) {
    _grouped.resize(list.Quads().size());
    for (const GuiBatch& batch : list.Batches()) {
        _order.clear();
        _groups.Order(list.Quads(), batch, _order);
        // Each batch is written from its own first quad on, so its range in the list also holds
        // for the grouped copy.
        for (uint32_t place = batch.FirstQuad; const uint32_t index : _order) _grouped[place++] = list.Quads()[index];
    }
}

void GuiRenderer::UploadQuads() {
    const std::span<const GuiQuad> quads = _grouped;
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    // Indices depend only on a quad's place, never on its content, so they are rebuilt only when
    // there are more quads than ever before. Doubling spares the next increases: 100 quads make
    // indices for 200.
    if (quads.size() <= _indexedQuads) return;

    _indexedQuads = 2 * quads.size();
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < _indexedQuads; ++quad) {
        // Quad 3 owns vertices 12 to 15 and gets 12, 13, 14, 12, 14, 15.
        for (const uint32_t corner : QuadCorners) indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace OstrelKethra::Platform
