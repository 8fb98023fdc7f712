// A draw's state read off one context, made again from objects of its own, and carried in a file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/render/gl/DrawRecipe.h"
#include "platform/render/gl/DrawRecipeFile.h"
#include "platform/render/gl/DriverHelperMain.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/RehearsalCursor.h"
#include "platform/system/HelperProcesses.h"
#include "platform/system/Window.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

// Locations 0 and 2 leave a gap at 1, so an attribute's place in the recipe's list differs from
// its index: the colour is entry 1 with index 2.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
out vec4 vColor;
void main() { vColor = aColor; gl_Position = vec4(aPosition, 1.0); })";
// The sampler is read for the output colour, so linking keeps uPicture active and its unit can be
// set and read back.
constexpr const char* FragmentSource = R"(#version 300 es
precision mediump float;
in vec4 vColor;
uniform sampler2D uPicture;
out vec4 oColor;
void main() { oColor = vColor * texture(uPicture, vec2(0.5)); })";

GLuint Compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    // With null for the lengths, GL reads the source up to its terminating zero.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// A program, a target with colour and depth, a vertex layout of two attributes and a texture on unit 3, with
// blending, front faces culled and the depth offset.
class DrawRecipeTest : public RenderTest {
protected:
    // Everything made here is left bound, because the tests read the recipe from whatever the
    // context has bound, without drawing. The window opens first, since the GL calls need its
    // context.
    DrawRecipeTest() {
        Window::OpenHeadless(16, 16);
        _program = glCreateProgram();
        glAttachShader(_program, Compiled(GL_VERTEX_SHADER, VertexSource));
        glAttachShader(_program, Compiled(GL_FRAGMENT_SHADER, FragmentSource));
        glLinkProgram(_program);
        // Stores the sources for this program, and the tests expect the same text back. A program
        // linked without this step yields no recipe.
        RememberCode(_program, VertexSource, FragmentSource);
        // glUniform1i writes to the program in use, so this comes before the sampler is given unit
        // 3.
        glUseProgram(_program);
        glUniform1i(glGetUniformLocation(_program, "uPicture"), 3);

        glGenRenderbuffers(2, _targets);
        glBindRenderbuffer(GL_RENDERBUFFER, _targets[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 4, 4);
        glBindRenderbuffer(GL_RENDERBUFFER, _targets[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 4, 4);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _targets[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _targets[1]);

        glGenTextures(1, &_texture);
        glActiveTexture(GL_TEXTURE3);
        glBindTexture(GL_TEXTURE_2D, _texture);
        // With all four bytes 255, the texel is opaque white whatever the byte order.
        const std::uint32_t white = 0xFFFFFFFFu;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        // The active unit ends up different from the one holding the texture, so reading unit 3
        // takes more than asking for the current binding.
        glActiveTexture(GL_TEXTURE0);

        glGenVertexArrays(1, &_layout);
        // The vertex array records the attribute calls that follow, each with the array buffer
        // bound at that moment, so both are bound before the pointers are set.
        glBindVertexArray(_layout);
        glGenBuffers(1, &_vertices);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 16, nullptr);
        glEnableVertexAttribArray(0);
        // A vertex takes 16 bytes: three floats for the position fill bytes 0 to 11, and four
        // colour bytes start at 12. The 64 bytes of the buffer hold four such vertices.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, 16, reinterpret_cast<const void*>(12));
        glEnableVertexAttribArray(2);

        // These settings differ from GL's defaults (no blending, back faces culled, GL_LESS, depth
        // written, no offset), so a recipe filled with defaults would fail the checks.
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 2.0f);
    }

    // Puts back state that would carry over into later drawing on the same context. The depth mask
    // matters for clearing too, as glClear leaves depth untouched while it is false.
    ~DrawRecipeTest() override {
        for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL}) glDisable(feature);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
        glBindFramebuffer(GL_FRAMEBUFFER, Window::BackBuffer());
        glUseProgram(0);
    }

    GLuint _program = 0;
    // The colour buffer comes first, then the depth buffer, both 4 by 4.
    GLuint _targets[2] = {};
    GLuint _framebuffer = 0;
    GLuint _texture = 0;
    GLuint _layout = 0;
    GLuint _vertices = 0;
};

TEST_F(DrawRecipeTest, ReadsTheProgramStateLayoutTexturesAndTargetThatTheDriverMakesCodeFor) {
    const std::optional<DrawRecipe> recipe = DrawRecipe::OfBoundState(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT);
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->VertexCode, VertexSource);
    EXPECT_EQ(recipe->FragmentCode, FragmentSource);
    ASSERT_EQ(recipe->Samplers.size(), 1u);
    EXPECT_EQ(recipe->Samplers[0].Name, "uPicture");
    EXPECT_EQ(recipe->Samplers[0].Unit, 3);
    EXPECT_TRUE(recipe->Blend);
    EXPECT_EQ(recipe->BlendFactors[0], GL_SRC_ALPHA);
    EXPECT_EQ(recipe->BlendFactors[1], GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(recipe->Cull);
    EXPECT_EQ(recipe->CullFace, GL_FRONT);
    EXPECT_EQ(recipe->DepthFunc, GL_LEQUAL);
    EXPECT_FALSE(recipe->DepthWrite);
    EXPECT_TRUE(recipe->PolygonOffset);
    EXPECT_EQ(recipe->OffsetUnits, 2.0f);

    // Only the two enabled arrays are listed, and location 1 gets no entry.
    ASSERT_EQ(recipe->Attributes.size(), 2u);
    const DrawRecipe::Attribute& color = recipe->Attributes[1];
    EXPECT_EQ(color.Index, 2u);
    EXPECT_EQ(color.Type, static_cast<unsigned>(GL_UNSIGNED_BYTE));
    EXPECT_TRUE(color.Normalized);
    EXPECT_EQ(color.Stride, 16);
    EXPECT_EQ(color.Offset, 12u);

    // Looked up by unit, so the check holds wherever the texture stands in the list and whatever
    // other units add to it.
    const auto onUnit3 = std::ranges::find(recipe->Textures, 3u, &DrawRecipe::Texture::Unit);
    ASSERT_NE(onUnit3, recipe->Textures.end());
    EXPECT_EQ(onUnit3->Kind.Target, static_cast<unsigned>(GL_TEXTURE_2D));
    EXPECT_EQ(onUnit3->Kind.Format, GL_RGBA8);
    // No filter was set on the texture, so this is GL's own default for magnifying.
    EXPECT_EQ(onUnit3->Sampled.MagFilter, GL_LINEAR);
    ASSERT_EQ(recipe->Attachments.size(), 2u);
    EXPECT_TRUE(recipe->Attachments[0].Renderbuffer);
    EXPECT_EQ(recipe->Attachments[0].Kind.Format, GL_RGBA8);
    EXPECT_EQ(recipe->Attachments[1].Point, static_cast<unsigned>(GL_DEPTH_ATTACHMENT));
    EXPECT_EQ(recipe->Attachments[1].Kind.Format, GL_DEPTH_COMPONENT24);
}

// Only the context that has the window draws into it, and only a program whose code is known can be made again.
TEST_F(DrawRecipeTest, NoneForTheWindowsOwnFramebufferOrAProgramOfUnknownCode) {
    // The known program is still in use here, so the framebuffer alone accounts for there being no
    // recipe.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EXPECT_FALSE(DrawRecipe::OfBoundState(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT));
    // Back on the offscreen target, the program is the only thing left that can rule a recipe out.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const GLuint unknown = glCreateProgram();
    glAttachShader(unknown, Compiled(GL_VERTEX_SHADER, VertexSource));
    glAttachShader(unknown, Compiled(GL_FRAGMENT_SHADER, FragmentSource));
    glLinkProgram(unknown);
    glUseProgram(unknown);
    EXPECT_FALSE(DrawRecipe::OfBoundState(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT));
    // A program in use is only marked for deletion, so the fixture's program takes its place
    // first.
    glUseProgram(_program);
    glDeleteProgram(unknown);
}

// Made again from objects of its own it leaves no error behind; code the driver refuses is not made.
TEST_F(DrawRecipeTest, IsMadeFromObjectsOfItsOwn) {
    std::optional<DrawRecipe> recipe = DrawRecipe::OfBoundState(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT);
    ASSERT_TRUE(recipe);
    // Each call returns one recorded error and clears it, and several may be waiting. Emptying
    // them first means an error found after Make comes from Make.
    while (glGetError() != GL_NO_ERROR) {
    }
    EXPECT_TRUE(recipe->Make());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Only the fragment code changes after a successful Make, so the refusal comes from that code.
    recipe->FragmentCode = "not code";
    EXPECT_FALSE(recipe->Make());
}

// What a helper reads is what was written, and a file cut short is taken for none.
TEST_F(DrawRecipeTest, IsWrittenAndReadBackWhole) {
    const std::optional<DrawRecipe> recipe = DrawRecipe::OfBoundState(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT);
    ASSERT_TRUE(recipe);
    std::stringstream file;
    // Two recipes in a row show that reading the first stops exactly where the second begins.
    WriteRecipes(file, std::vector{*recipe, *recipe});
    const std::string text = file.str();
    const std::optional<std::vector<DrawRecipe>> read = ReadRecipes(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    // Writing the recipes read and comparing the text covers every written field without comparing
    // them one by one.
    std::stringstream again;
    WriteRecipes(again, *read);
    EXPECT_EQ(again.str(), text);

    // Tries each shorter beginning, from no bytes at all to one byte short of the whole.
    for (std::size_t length = 0; length < text.size(); ++length) {
        std::stringstream cut(text.substr(0, length));
        EXPECT_FALSE(ReadRecipes(cut)) << "cut after " << length << " of " << text.size() << " bytes";
    }
    std::stringstream other("something else");
    EXPECT_FALSE(ReadRecipes(other));
}

// Puts a file where a helper reads its draws, as the client places it in each helper, for as long as it lives; -1 for
// none there.
class HandedFile {
public:
    // Keeps a copy of what stood at the shared number, at descriptor 10 or above. If nothing was
    // open there, fcntl gives -1, which the destructor takes to mean that the number is to be left
    // closed.
    explicit HandedFile(int file) : _saved(fcntl(Shared, F_DUPFD_CLOEXEC, 10)) {
        if (file < 0) close(Shared);
        // A file that opened at the shared number is already in place, and the close below would
        // take it away again.
        if (file < 0 || file == Shared) return;
        dup2(file, Shared);
        // The object owns the file it is given: once duplicated, the first descriptor is not
        // needed. A caller who wants to keep its own passes a duplicate.
        close(file);
    }
    ~HandedFile() {
        if (_saved < 0) {
            close(Shared);
            return;
        }
        dup2(_saved, Shared);
        close(_saved);
    }
    HandedFile(const HandedFile&) = delete;
    HandedFile& operator=(const HandedFile&) = delete;

private:
    static constexpr int Shared = HelperProcesses::SharedDescriptor;
    int _saved;
};

// A helper handed no draws that it can read, or no share of them, or started by another than its parent, ends in
// failure before it opens the display, and the client's own arguments are not taken for a helper's.
TEST_F(DrawRecipeTest, AHelperWithoutItsDrawsEndsInFailureAtOnce) {
    const std::optional<DrawRecipe> recipe = DrawRecipe::OfBoundState(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT);
    ASSERT_TRUE(recipe);
    std::stringstream written;
    WriteRecipes(written, std::vector{*recipe});
    const std::string whole = written.str();
    const fs::path folder = fs::temp_directory_path() / ("ostrel-helper-files-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const auto file = [&](const char* name, const std::string& text) {
        // The stream is a temporary that ends with this statement, so the text is flushed and
        // closed before the file is opened for reading.
        std::ofstream(folder / name, std::ios::binary) << text;
        return open((folder / name).c_str(), O_RDONLY | O_CLOEXEC);
    };
    int pipeEnds[2] = {-1, -1};
    // The write end stays open throughout the cases, so a read from the pipe would wait instead of
    // meeting an end of file.
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    // The test process plays the helper itself, so the parent to name is its own, and its own
    // number serves as one that cannot be its parent.
    const std::string parent = std::to_string(getppid());
    const std::string notParent = std::to_string(getpid());
    struct Case {
        const char* Name;
        // Called once for its case, giving a fresh descriptor that reads from the start and that
        // HandedFile then closes.
        std::function<int()> File;
        std::vector<std::string> Arguments;
        // None where the arguments are not taken as a helper's, so that the program would go on as
        // the client.
        std::optional<int> Status;
    };
    const auto good = [&] { return file("whole", whole); };
    // After the switch come the parent, the share and the number of shares. Shares count from 0,
    // so share 1 of 1 is already past the end. "1a", "0x" and "2 " begin with a digit, so they are
    // refused only if the whole text must be a number.
    const std::vector<Case> cases = {
        {"no file", [] { return -1; }, {"--ready-driver-code", parent, "0", "1"}, EXIT_FAILURE},
        {"empty", [&] { return file("empty", ""); }, {"--ready-driver-code", parent, "0", "1"}, EXIT_FAILURE},
        {"cut short",
         [&] { return file("cut", whole.substr(0, whole.size() - 7)); },
         {"--ready-driver-code", parent, "0", "1"},
         EXIT_FAILURE},
        {"foreign",
         [&] { return file("foreign", "P6\n1 1\n255\n\xff\xff\xff"); },
         {"--ready-driver-code", parent, "0", "1"},
         EXIT_FAILURE},
        {"a folder",
         [&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); },
         {"--ready-driver-code", parent, "0", "1"},
         EXIT_FAILURE},
        {"a pipe that nobody writes",
         [&] { return dup(pipeEnds[0]); },
         {"--ready-driver-code", parent, "0", "1"},
         EXIT_FAILURE},
        {"started by another", good, {"--ready-driver-code", notParent, "0", "1"}, EXIT_FAILURE},
        {"parent not a number", good, {"--ready-driver-code", "1a", "0", "1"}, EXIT_FAILURE},
        {"share past the shares", good, {"--ready-driver-code", parent, "1", "1"}, EXIT_FAILURE},
        {"negative share", good, {"--ready-driver-code", parent, "-1", "2"}, EXIT_FAILURE},
        {"share not a number", good, {"--ready-driver-code", parent, "0x", "2"}, EXIT_FAILURE},
        {"shares not a number", good, {"--ready-driver-code", parent, "0", "2 "}, EXIT_FAILURE},
        {"too few", good, {"--ready-driver-code", parent, "0"}, std::nullopt},
        {"the client's own", good, {"-tier", "low", "-windowed", "yes"}, std::nullopt},
    };
    for (const Case& each : cases) {
        const HandedFile handed(each.File());
        std::vector<std::string> texts = {"ostrel"};
        texts.insert(texts.end(), each.Arguments.begin(), each.Arguments.end());
        // The pointers are taken once the list of texts is complete, since adding to it could move
        // the strings they point into.
        std::vector<char*> arguments;
        for (std::string& text : texts) arguments.push_back(text.data());
        EXPECT_EQ(DriverHelpers::ServeIfAsked(static_cast<int>(arguments.size()), arguments.data()), each.Status)
            << each.Name;
    }
    prctl(PR_SET_PDEATHSIG, 0);  // As a helper, this process was to end with its parent.
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    fs::remove_all(folder);
}

// The draws handed to the helpers are those made here once they are done, and only those.
TEST(RehearsalCursorTest, AfterTheHelpersOnlyTheDrawsLentAreMade) {
    LentDraws lent;
    std::size_t lendingSteps = 0;
    DriverHelpers::Batch helpers;
    RehearsalCursor lending = RehearsalCursor::Lending(lendingSteps, 1e9, nullptr, lent, helpers);
    for (const std::uint64_t draw : {11u, 12u, 13u}) {
        ASSERT_TRUE(lending.Next());
        EXPECT_TRUE(lending.Fresh(draw));
        // Draw 12 is fresh but never marked as lent, so it has to be missing from the second pass.
        if (draw != 12u) lending.Lent(draw);
    }
    std::size_t steps = 0;
    // The second cursor has a step count of its own, starting from 0; what links it to the first
    // is the record of lent draws.
    RehearsalCursor after = RehearsalCursor::AfterHelpers(steps, 1e9, lent);
    std::vector<std::uint64_t> made;
    for (const std::uint64_t draw : {11u, 12u, 13u}) {
        if (after.Next() && after.Fresh(draw)) made.push_back(draw);
    }
    EXPECT_EQ(made, (std::vector<std::uint64_t>{11u, 13u}));
}

}  // namespace
}  // namespace OstrelKethra::Platform
