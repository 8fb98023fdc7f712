#include "platform/render/gl/ShaderProgram.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/Log.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/DrawRecipe.h"
#include "platform/render/gl/Gl.h"

namespace OstrelKethra::Platform {
namespace {

constexpr std::string_view Preamble =
    "#version 300 es\n"
    "precision highp float;\nprecision highp int;\nprecision highp sampler2D;\nprecision highp samplerCube;\n";
constexpr int MaxMessageLength = 4096;

void LogFailure(const Shader& shader, std::string_view step, const char* message) {
    std::string files;
    for (int number = 0; const std::string& file : shader.Source().Files)
        files += fmt::format(" {}={}", number++, file);
    Log::Error("Shader {}: {} failed (files{}):\n{}", shader.Name(), step, files, message);
}

std::string CodeOf(GLenum stage, const Shader& shader, KeywordSet keywords) {
    const std::string_view stageName = stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT";
    return fmt::format("{}#define {} 1\n{}{}", Preamble, stageName, Keyword::Definitions(keywords),
                       shader.Source().Code);
}

bool AttachStage(GLuint program, GLenum stage, const Shader& shader, const std::string& code) {
    const std::string_view stageName = stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT";
    const char* text = code.c_str();
    const GLuint object = glCreateShader(stage);
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    GLint compiled = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, object);
    } else {
        char message[MaxMessageLength] = "";
        glGetShaderInfoLog(object, MaxMessageLength, nullptr, message);
        LogFailure(shader, stageName, message);
    }
    glDeleteShader(object);
    return compiled;
}

bool Link(GLuint program, const Shader& shader) {
    if (Gl::LinkProgram(program)) return true;
    char message[MaxMessageLength] = "";
    glGetProgramInfoLog(program, MaxMessageLength, nullptr, message);
    LogFailure(shader, "linking", message);
    return false;
}

void BindBlock(GLuint program, const char* name, int binding) {
    const GLuint block = glGetUniformBlockIndex(program, name);
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, binding);
}

int ComponentsOf(GLenum type) {
    switch (type) {
        case GL_FLOAT: return 1;
        case GL_FLOAT_VEC2: return 2;
        case GL_FLOAT_VEC3: return 3;
        case GL_FLOAT_VEC4: return 4;
        default: return 0;
    }
}

const PropertyBlock::Entry* Lookup(PropertyId id, const PropertyBlock& material, const PropertyBlock* overrides) {
    if (const auto* entry = overrides ? overrides->Find(id) : nullptr) return entry;
    if (const auto* entry = material.Find(id)) return entry;
    return ShaderGlobals::Values().Find(id);
}

}  // namespace

const PipelineKeywords& PipelineKeywords::Get() {
    static const PipelineKeywords keywords;
    return keywords;
}

const Texture& BlackCube() {
    static const TexturePtr cube = Texture::Create({.Name = "black cube", .Cube = true});
    return *cube;
}

std::unique_ptr<ShaderProgram> ShaderProgram::Compile(const Shader& shader, KeywordSet keywords) {
    auto result = std::make_unique<ShaderProgram>();
    result->_program = GpuObject(GpuKind::Program);
    const GLuint program = result->_program.Name();
    std::string vertex = CodeOf(GL_VERTEX_SHADER, shader, keywords);
    std::string fragment = CodeOf(GL_FRAGMENT_SHADER, shader, keywords);
    if (!AttachStage(program, GL_VERTEX_SHADER, shader, vertex) ||
        !AttachStage(program, GL_FRAGMENT_SHADER, shader, fragment) || !Link(program, shader)) {
        return nullptr;
    }
    RememberCode(program, std::move(vertex), std::move(fragment));
    BindBlock(program, "FrameBlock", Bindings::FrameBlock);
    BindBlock(program, "ObjectBlock", Bindings::ObjectBlock);
    result->Use();
    result->Reflect(shader);
    return result;
}

void ShaderProgram::Use() const {
    glUseProgram(_program.Name());
}

void ShaderProgram::Reflect(const Shader& shader) {
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char fullName[128] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), index, sizeof fullName, nullptr, &length, &type, fullName);
        const GLint location = glGetUniformLocation(_program.Name(), fullName);
        if (location < 0) continue;  // A member of a block.

        const std::string_view name(fullName, std::strcspn(fullName, "["));
        if (ComponentsOf(type) == 0) {
            AddSampler(shader, name, location, type == GL_SAMPLER_CUBE);
        } else if (fullName[name.size()] == '[') {
            _arrays.push_back({name, location, length});
        } else {
            const ShaderProperty* property = shader.Source().FindProperty(name);
            _values.push_back({name, location, ComponentsOf(type), property && property->Type == PropertyType::Color});
        }
    }
}

void ShaderProgram::AddSampler(const Shader& shader, std::string_view name, int location, bool cube) {
    if (name == "_ShadowMap") return glUniform1i(location, Bindings::ShadowMapUnit);
    if (name == "_ReflectionMap") return glUniform1i(location, Bindings::ReflectionUnit);
    if (name == "_SceneDepth") {
        _readsSceneDepth = true;
        return glUniform1i(location, Bindings::SceneDepthUnit);
    }

    const ShaderProperty* property = shader.Source().FindProperty(name);
    const TexturePtr& flat = property && property->DefaultImage ? property->DefaultImage : Texture::Black();
    const int unit = static_cast<int>(_textures.size());
    _textures.push_back({name, unit, cube ? &BlackCube() : flat.get()});
    glUniform1i(location, unit);
}

void ShaderProgram::Send(ValueUniform& uniform, Vector4 value) {
    // Bit for bit, so that a NaN sent once is not sent again every frame.
    using Bits = std::array<std::uint32_t, 4>;
    if (std::bit_cast<Bits>(value) == std::bit_cast<Bits>(uniform.Sent)) return;
    uniform.Sent = value;
    Color sent{value.X, value.Y, value.Z, value.W};
    if (uniform.Srgb) sent = sent.Linear();
    switch (uniform.Components) {
        case 1: return glUniform1f(uniform.Location, sent.R);
        case 2: return glUniform2f(uniform.Location, sent.R, sent.G);
        case 3: return glUniform3f(uniform.Location, sent.R, sent.G, sent.B);
        default: return glUniform4f(uniform.Location, sent.R, sent.G, sent.B, sent.A);
    }
}

void ShaderProgram::Apply(const PropertyBlock& material, const PropertyBlock* overrides) {
    for (ValueUniform& uniform : _values) {
        const auto* entry = Lookup(uniform.Id, material, overrides);
        Send(uniform, entry ? entry->Value : Vector4{});
    }
    for (const ArrayUniform& uniform : _arrays) {
        const std::span<const Vector4> values = ShaderGlobals::GetVectorArray(uniform.Id);
        const int count = std::min(uniform.Length, static_cast<int>(values.size()));
        if (count > 0) glUniform4fv(uniform.Location, count, &values[0].X);
    }
    for (const TextureUniform& uniform : _textures) {
        const auto* entry = Lookup(uniform.Id, material, overrides);
        const bool usable = entry && entry->Image && entry->Image->IsCube() == uniform.Fallback->IsCube();
        glActiveTexture(GL_TEXTURE0 + uniform.Unit);
        (usable ? entry->Image.get() : uniform.Fallback)->BindForScene();
    }
}

}  // namespace OstrelKethra::Platform
