// Linking a program lets go of its stages, which only the compiler needed; the compiler goes once no compile comes.
#include <array>

#include "platform/render/gl/Gl.h"
#include "platform/system/Window.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

constexpr const char* Vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
constexpr const char* Plain =
    "#version 300 es\nprecision mediump float;\nout vec4 color;\n"
    "void main() { color = vec4(1.0); }\n";
// Reads a value that the vertex stage never writes, so the two cannot be linked.
constexpr const char* Unmatched =
    "#version 300 es\nprecision mediump float;\nin vec4 tint;\nout vec4 color;\n"
    "void main() { color = tint; }\n";

class ProgramLinkTest : public Testing::RenderTest {
protected:
    ProgramLinkTest() { Window::OpenHeadless(16, 16); }
    ~ProgramLinkTest() override { glDeleteProgram(_program); }

    // Both stages attached and already deleted, as the renderer leaves them before linking.
    GLuint WithStages(const char* fragment) {
        _program = glCreateProgram();
        Attach(GL_VERTEX_SHADER, Vertex);
        Attach(GL_FRAGMENT_SHADER, fragment);
        return _program;
    }

    int AttachedStages() const {
        std::array<GLuint, 2> stages{};
        GLsizei count = 0;
        glGetAttachedShaders(_program, static_cast<GLsizei>(stages.size()), &count, stages.data());
        return count;
    }

private:
    void Attach(GLenum kind, const char* source) const {
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &source, nullptr);
        glCompileShader(stage);
        glAttachShader(_program, stage);
        glDeleteShader(stage);
    }

    GLuint _program = 0;
};

TEST_F(ProgramLinkTest, ALinkedProgramKeepsNoStageAndStillDraws) {
    const GLuint program = WithStages(Plain);
    ASSERT_TRUE(Gl::LinkProgram(program));
    EXPECT_EQ(AttachedStages(), 0);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glUseProgram(0);
}

TEST_F(ProgramLinkTest, AFailedLinkIsToldAndLetsGoOfItsStagesToo) {
    EXPECT_FALSE(Gl::LinkProgram(WithStages(Unmatched)));
    EXPECT_EQ(AttachedStages(), 0);
}

// Held, the compiler outlasts any quiet; let go of the hold, it goes once as many quiet frames have ended as ever.
TEST_F(ProgramLinkTest, AHeldCompilerIsKeptThroughQuietFramesAndLetGoAfterTheHold) {
    ASSERT_TRUE(Gl::LinkProgram(WithStages(Plain)));
    Gl::HoldCompiler(true);
    for (int frame = 0; frame < 3 * Gl::QuietFramesBeforeRelease; ++frame) Gl::ReleaseIdleCompiler();
    EXPECT_TRUE(Gl::CompilerReady());

    Gl::HoldCompiler(false);
    for (int frame = 1; frame < Gl::QuietFramesBeforeRelease; ++frame) Gl::ReleaseIdleCompiler();
    EXPECT_TRUE(Gl::CompilerReady());
    Gl::ReleaseIdleCompiler();
    EXPECT_FALSE(Gl::CompilerReady());
}

}  // namespace
}  // namespace OstrelKethra::Platform
