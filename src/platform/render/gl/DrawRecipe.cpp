#include "platform/render/gl/DrawRecipe.h"

#include <array>
#include <map>
#include <mutex>

#include "platform/render/gl/Gl.h"
#include "platform/render/gl/ShaderProgram.h"

namespace OstrelKethra::Platform {
namespace {

// As many as the renderer binds: the material's own and the three it keeps at the top, the shadow map's the last.
constexpr unsigned TextureUnits = Bindings::ShadowMapUnit + 1;
// The number of attributes that GL guarantees at the least, so each index below it can be queried
// on any driver.
constexpr unsigned VertexAttributes = 16;
constexpr unsigned UniformBlocks = 4;
// Each kind's bind target, with the query that tells which texture is bound to it. ReadTextures
// and ReadAttachedTexture both walk this table, so a kind that is not listed is neither recorded
// as a binding nor recognised as an attachment.
constexpr std::array<std::array<GLenum, 2>, 4> TextureKinds = {{{GL_TEXTURE_2D, GL_TEXTURE_BINDING_2D},
                                                                {GL_TEXTURE_CUBE_MAP, GL_TEXTURE_BINDING_CUBE_MAP},
                                                                {GL_TEXTURE_3D, GL_TEXTURE_BINDING_3D},
                                                                {GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BINDING_2D_ARRAY}}};
constexpr std::array<GLenum, 3> AttachmentPoints = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
// Bounds the walk over levels in ReadImage. Sixteen levels are a full chain for a side of 32768: 2
// to the power 15 at level 0, down to 1 at level 15.
constexpr int MostLevels = 16;

struct Code {
    std::string Vertex;
    std::string Fragment;
};

// Held for every access to KnownCode, by RememberCode when it writes and by ReadCode while it
// copies the strings out.
std::mutex codeMutex;
std::map<unsigned, Code>& KnownCode() {
    static std::map<unsigned, Code> code;
    return code;
}

GLint Integer(GLenum what) {
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

bool Enabled(GLenum feature) {
    return glIsEnabled(feature) == GL_TRUE;
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// Copies the source filed for this program into the recipe. False means that RememberCode was
// never called for the name, and OfBoundState then gives up, since the program could not be built
// again.
bool ReadCode(DrawRecipe& recipe, GLuint program) {
    const std::lock_guard lock(codeMutex);
    const auto known = KnownCode().find(program);
    if (known == KnownCode().end()) return false;
    recipe.VertexCode = known->second.Vertex;
    recipe.FragmentCode = known->second.Fragment;
    return true;
}

// Tells the uniforms that hold a texture unit from those that hold plain values. A sampler type
// that is not listed is left out of the recipe, and its uniform then stays at GL's default of unit
// 0 when the program is rebuilt.
bool IsSampler(GLenum type) {
    switch (type) {
        case GL_SAMPLER_2D:
        case GL_SAMPLER_3D:
        case GL_SAMPLER_CUBE:
        case GL_SAMPLER_2D_SHADOW:
        case GL_SAMPLER_2D_ARRAY:
        case GL_SAMPLER_2D_ARRAY_SHADOW:
        case GL_SAMPLER_CUBE_SHADOW:
        case GL_INT_SAMPLER_2D:
        case GL_UNSIGNED_INT_SAMPLER_2D: return true;
        default: return false;
    }
}

// Walks the program's active uniforms and keeps each sampler's name with the unit it is set to
// now. The name is kept rather than the location, because a program linked again may place its
// uniforms elsewhere; Stage::Program looks the location up anew.
void ReadSamplers(DrawRecipe& recipe, GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(index), name.size(), nullptr, &size, &type, name.data());
        if (!IsSampler(type)) continue;
        GLint unit = 0;
        glGetUniformiv(program, glGetUniformLocation(program, name.data()), &unit);
        recipe.Samplers.push_back({name.data(), unit});
    }
}

// Reads the fixed-function state that MakeRenderState sets again, so a field added to one must be
// added to the other. Factors and functions are read even while their feature is off, which lets
// the replay set everything without cases.
void ReadRenderState(DrawRecipe& recipe) {
    recipe.Cull = Enabled(GL_CULL_FACE);
    recipe.CullFace = Integer(GL_CULL_FACE_MODE);
    recipe.FrontFace = Integer(GL_FRONT_FACE);
    recipe.Blend = Enabled(GL_BLEND);
    recipe.BlendFactors[0] = Integer(GL_BLEND_SRC_RGB);
    recipe.BlendFactors[1] = Integer(GL_BLEND_DST_RGB);
    recipe.BlendFactors[2] = Integer(GL_BLEND_SRC_ALPHA);
    recipe.BlendFactors[3] = Integer(GL_BLEND_DST_ALPHA);
    recipe.DepthTest = Enabled(GL_DEPTH_TEST);
    recipe.DepthFunc = Integer(GL_DEPTH_FUNC);
    GLboolean depthWrite = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    recipe.DepthWrite = depthWrite == GL_TRUE;
    recipe.PolygonOffset = Enabled(GL_POLYGON_OFFSET_FILL);
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &recipe.OffsetFactor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &recipe.OffsetUnits);
    std::array<GLboolean, 4> colorWrite{};
    glGetBooleanv(GL_COLOR_WRITEMASK, colorWrite.data());
    for (std::size_t i = 0; i < colorWrite.size(); ++i) recipe.ColorWrite[i] = colorWrite[i] == GL_TRUE;
}

// Of the texture bound to `target` on the active unit.
DrawRecipe::Image ReadImage(GLenum target) {
    DrawRecipe::Image image{.Target = target};
    // Level queries do not take the cube map target itself, only one of its faces. The first
    // stands for all six, which share a size and format in a complete cubemap.
    const GLenum level0 = target == GL_TEXTURE_CUBE_MAP ? GLenum{GL_TEXTURE_CUBE_MAP_POSITIVE_X} : target;
    glGetTexLevelParameteriv(level0, 0, GL_TEXTURE_INTERNAL_FORMAT, &image.Format);
    glGetTexLevelParameteriv(level0, 0, GL_TEXTURE_WIDTH, &image.Width);
    glGetTexLevelParameteriv(level0, 0, GL_TEXTURE_HEIGHT, &image.Height);
    glGetTexLevelParameteriv(level0, 0, GL_TEXTURE_DEPTH, &image.Depth);
    GLint immutable = GL_FALSE;
    glGetTexParameteriv(target, GL_TEXTURE_IMMUTABLE_FORMAT, &immutable);
    // Fixed storage knows its own number of levels. Otherwise they are counted below by asking for
    // widths until one is 0: sides of 8, 4, 2 and 1 are followed by a width of 0 at level 4, which
    // leaves `Levels` at 4.
    if (immutable) {
        glGetTexParameteriv(target, GL_TEXTURE_IMMUTABLE_LEVELS, &image.Levels);
        return image;
    }
    image.Levels = 1;
    for (GLint width = 0; image.Levels < MostLevels; ++image.Levels) {
        glGetTexLevelParameteriv(level0, image.Levels, GL_TEXTURE_WIDTH, &width);
        if (width == 0) break;
    }
    return image;
}

DrawRecipe::Sampling ReadSampling(GLenum target) {
    DrawRecipe::Sampling sampling;
    glGetTexParameteriv(target, GL_TEXTURE_MIN_FILTER, &sampling.MinFilter);
    glGetTexParameteriv(target, GL_TEXTURE_MAG_FILTER, &sampling.MagFilter);
    glGetTexParameteriv(target, GL_TEXTURE_WRAP_S, &sampling.Wrap[0]);
    glGetTexParameteriv(target, GL_TEXTURE_WRAP_T, &sampling.Wrap[1]);
    glGetTexParameteriv(target, GL_TEXTURE_WRAP_R, &sampling.Wrap[2]);
    glGetTexParameteriv(target, GL_TEXTURE_COMPARE_MODE, &sampling.CompareMode);
    glGetTexParameteriv(target, GL_TEXTURE_COMPARE_FUNC, &sampling.CompareFunc);
    glGetTexParameteriv(target, GL_TEXTURE_BASE_LEVEL, &sampling.BaseLevel);
    glGetTexParameteriv(target, GL_TEXTURE_MAX_LEVEL, &sampling.MaxLevel);
    glGetTexParameterfv(target, GL_TEXTURE_MIN_LOD, &sampling.MinLod);
    glGetTexParameterfv(target, GL_TEXTURE_MAX_LOD, &sampling.MaxLod);
    glGetTexParameteriv(target, GL_TEXTURE_SWIZZLE_R, &sampling.Swizzle[0]);
    glGetTexParameteriv(target, GL_TEXTURE_SWIZZLE_G, &sampling.Swizzle[1]);
    glGetTexParameteriv(target, GL_TEXTURE_SWIZZLE_B, &sampling.Swizzle[2]);
    glGetTexParameteriv(target, GL_TEXTURE_SWIZZLE_A, &sampling.Swizzle[3]);
    glGetTexParameterfv(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, &sampling.Anisotropy);
    glGetTexParameteriv(target, GL_TEXTURE_SRGB_DECODE_EXT, &sampling.SrgbDecode);
    // The anisotropy and sRGB decode parameters come from extensions, and a driver without them
    // raises an error. The errors are drained here so that a later glGetError does not report them
    // as its own.
    while (glGetError() != GL_NO_ERROR) {
    }
    return sampling;
}

// One unit can hold a texture of each kind at once, so a unit may add up to four entries. Queries
// act on the active unit, which is therefore moved along and put back at the end.
void ReadTextures(DrawRecipe& recipe) {
    const GLint active = Integer(GL_ACTIVE_TEXTURE);
    for (unsigned unit = 0; unit < TextureUnits; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        for (const auto& [target, binding] : TextureKinds) {
            if (Integer(binding) == 0) continue;
            recipe.Textures.push_back({unit, ReadImage(target), ReadSampling(target)});
        }
    }
    glActiveTexture(static_cast<GLenum>(active));
}

// Reads the layout from the vertex array bound now. Disabled attributes are skipped, as they take
// a constant rather than data from a buffer.
void ReadAttributes(DrawRecipe& recipe) {
    for (unsigned index = 0; index < VertexAttributes; ++index) {
        GLint enabled = 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        if (!enabled) continue;
        DrawRecipe::Attribute attribute{.Index = index};
        GLint value = 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_SIZE, &attribute.Components);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_TYPE, &value);
        attribute.Type = static_cast<unsigned>(value);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &value);
        attribute.Normalized = value != 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_INTEGER, &value);
        attribute.Integer = value != 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &attribute.Stride);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &value);
        attribute.Divisor = static_cast<unsigned>(value);
        void* offset = nullptr;
        glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        // With a vertex buffer bound, GL keeps a byte offset in this pointer. It is held as an
        // integer, to be added to the stride in OfBoundState and turned back into a pointer in
        // Stage::Vertices.
        attribute.Offset = reinterpret_cast<std::uintptr_t>(offset);
        recipe.Attributes.push_back(attribute);
    }
}

// A renderbuffer can be queried only while bound, so the caller's binding is saved first and
// restored after.
DrawRecipe::Image ReadRenderbuffer(GLuint name) {
    DrawRecipe::Image image{.Target = GL_RENDERBUFFER};
    GLint bound = Integer(GL_RENDERBUFFER_BINDING);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &image.Format);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &image.Width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &image.Height);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &image.Samples);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(bound));
    return image;
}

// A texture attached says nothing of its kind: it is bound as each kind in turn until one takes, on the shadow map's
// unit, whose bindings are each put back after.
DrawRecipe::Image ReadAttachedTexture(GLuint name) {
    const GLint active = Integer(GL_ACTIVE_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + Bindings::ShadowMapUnit);
    DrawRecipe::Image image;
    // Older errors are cleared first, so that the check after each bind tells of that bind alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    for (const auto& [target, binding] : TextureKinds) {
        const GLint bound = Integer(binding);
        glBindTexture(target, name);
        // A texture keeps the kind it was first bound as, and binding it to another target is an
        // error that changes nothing. For a cubemap the 2D bind fails and the cube bind takes. If
        // none takes, `Target` stays unset and OfBoundState refuses the recipe.
        if (glGetError() == GL_NO_ERROR) image = ReadImage(target);
        glBindTexture(target, static_cast<GLuint>(bound));
        if (image.Target) break;
    }
    glActiveTexture(static_cast<GLenum>(active));
    return image;
}

// Records what is attached to the draw framebuffer at the first colour point and at depth and
// stencil. Empty points are skipped. Of the draw buffers only the first is kept, which is also the
// only one that Stage::Target sets.
void ReadAttachments(DrawRecipe& recipe) {
    for (const GLenum point : AttachmentPoints) {
        GLint kind = GL_NONE;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
        if (kind != GL_TEXTURE && kind != GL_RENDERBUFFER) continue;
        DrawRecipe::Attachment attachment{.Point = point, .Renderbuffer = kind == GL_RENDERBUFFER};
        GLint name = 0;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
        if (attachment.Renderbuffer) {
            attachment.Kind = ReadRenderbuffer(static_cast<GLuint>(name));
        } else {
            // Level, layer and face are asked for only here, since they exist for textures and not
            // for renderbuffers. Face reads as 0 unless the texture is a cubemap, and
            // Stage::Attach uses that to choose its call.
            attachment.Kind = ReadAttachedTexture(static_cast<GLuint>(name));
            glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, point, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL,
                                                  &attachment.Level);
            glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, point, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LAYER,
                                                  &attachment.Layer);
            GLint face = 0;
            glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, point,
                                                  GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_CUBE_MAP_FACE, &face);
            attachment.Face = static_cast<unsigned>(face);
        }
        recipe.Attachments.push_back(attachment);
    }
    recipe.DrawBuffer = Integer(GL_DRAW_BUFFER0);
}

// The objects a draw is made with in a context of its own, deleted with it.
class Stage {
public:
    // GL ignores the name 0 in these calls, so a Stage whose Program failed, and which never made
    // its other objects, is destroyed the same way. The context it was filled in must still be
    // current.
    ~Stage() {
        glDeleteProgram(_program);
        glDeleteTextures(static_cast<GLsizei>(_textures.size()), _textures.data());
        glDeleteRenderbuffers(static_cast<GLsizei>(_renderbuffers.size()), _renderbuffers.data());
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteVertexArrays(1, &_layout);
        glDeleteBuffers(1, &_standIn);
    }

    // Compiles and links the recorded source, then repeats what linking does not carry over: block
    // bindings and sampler units. glUniform1i writes to the program in use, so glUseProgram must
    // come before the loop. False when a shader does not compile or the program does not link.
    bool Program(const DrawRecipe& recipe) {
        _program = glCreateProgram();
        if (!Attach(GL_VERTEX_SHADER, recipe.VertexCode) || !Attach(GL_FRAGMENT_SHADER, recipe.FragmentCode)) {
            return false;
        }
        glLinkProgram(_program);
        GLint linked = GL_FALSE;
        glGetProgramiv(_program, GL_LINK_STATUS, &linked);
        if (!linked) return false;
        BindBlock("FrameBlock", Bindings::FrameBlock);
        BindBlock("ObjectBlock", Bindings::ObjectBlock);
        glUseProgram(_program);
        for (const DrawRecipe::Sampler& sampler : recipe.Samplers) {
            glUniform1i(glGetUniformLocation(_program, sampler.Name.c_str()), sampler.Unit);
        }
        return true;
    }

    // Made leaves the new texture bound to its target on the unit chosen here, and Sample and the
    // draw both rely on that binding.
    void Textures(const DrawRecipe& recipe) {
        for (const DrawRecipe::Texture& texture : recipe.Textures) {
            glActiveTexture(GL_TEXTURE0 + texture.Unit);
            glBindTexture(texture.Kind.Target, Made(texture.Kind));
            Sample(texture.Kind.Target, texture.Sampled);
        }
        glActiveTexture(GL_TEXTURE0);
    }

    void Target(const DrawRecipe& recipe) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        for (const DrawRecipe::Attachment& attachment : recipe.Attachments) Attach(attachment);
        const GLenum drawBuffer = static_cast<GLenum>(recipe.DrawBuffer);
        glDrawBuffers(1, &drawBuffer);
        // A single pixel is enough, as the draw's formats and state matter here and not its
        // picture.
        glViewport(0, 0, 1, 1);
    }

    // One zeroed buffer serves as vertices, indices and uniform blocks. Because each index read
    // from it is 0, only vertex 0 is fetched.
    void Vertices(const DrawRecipe& recipe) {
        glGenVertexArrays(1, &_layout);
        glBindVertexArray(_layout);
        glGenBuffers(1, &_standIn);
        glBindBuffer(GL_ARRAY_BUFFER, _standIn);
        const std::vector<std::byte> zeros(DrawRecipe::StandInBytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(zeros.size()), zeros.data(), GL_STATIC_DRAW);
        // The index buffer's binding belongs to the vertex array, so it must follow
        // glBindVertexArray. The attribute calls below likewise take the buffer bound to
        // GL_ARRAY_BUFFER at that moment.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _standIn);
        for (const DrawRecipe::Attribute& attribute : recipe.Attributes) {
            const auto* offset = reinterpret_cast<const void*>(attribute.Offset);
            // Integer inputs need the call of their own: the other one turns the values into
            // floats, which an integer input in the shader does not accept.
            if (attribute.Integer) {
                glVertexAttribIPointer(attribute.Index, attribute.Components, attribute.Type, attribute.Stride, offset);
            } else {
                glVertexAttribPointer(attribute.Index, attribute.Components, attribute.Type,
                                      attribute.Normalized ? GL_TRUE : GL_FALSE, attribute.Stride, offset);
            }
            glVertexAttribDivisor(attribute.Index, attribute.Divisor);
            glEnableVertexAttribArray(attribute.Index);
        }
        for (unsigned block = 0; block < UniformBlocks; ++block) glBindBufferBase(GL_UNIFORM_BUFFER, block, _standIn);
    }

private:
    // The shader is deleted either way. One that was attached lives on until the program lets go
    // of it, and one that failed goes at once, so Stage need not keep shader names.
    bool Attach(GLenum stage, const std::string& code) {
        const GLuint object = glCreateShader(stage);
        const char* text = code.c_str();
        glShaderSource(object, 1, &text, nullptr);
        glCompileShader(object);
        GLint compiled = GL_FALSE;
        glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
        if (compiled) glAttachShader(_program, object);
        glDeleteShader(object);
        return compiled == GL_TRUE;
    }

    void BindBlock(const char* name, GLuint binding) {
        const GLuint block = glGetUniformBlockIndex(_program, name);
        // A program that lacks the block, or whose linker dropped it as unused, gives
        // GL_INVALID_INDEX, and there is then nothing to bind.
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(_program, block, binding);
    }

    // Creates a texture or renderbuffer of the recorded size and format, leaves it bound, and
    // notes its name for the destructor. Nothing is uploaded, so its pixels are undefined.
    GLuint Made(const DrawRecipe::Image& image) {
        GLuint name = 0;
        if (image.Target == GL_RENDERBUFFER) {
            glGenRenderbuffers(1, &name);
            glBindRenderbuffer(GL_RENDERBUFFER, name);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, image.Samples, static_cast<GLenum>(image.Format),
                                             image.Width, image.Height);
            _renderbuffers.push_back(name);
            return name;
        }
        glGenTextures(1, &name);
        glBindTexture(image.Target, name);
        const GLenum format = static_cast<GLenum>(image.Format);
        if (image.Target == GL_TEXTURE_3D || image.Target == GL_TEXTURE_2D_ARRAY) {
            // Here `Depth` is the depth of a 3D texture or the number of layers of an array. The
            // 2D call below also serves cubemaps, for which it allocates all six faces.
            glTexStorage3D(image.Target, image.Levels, format, image.Width, image.Height, image.Depth);
        } else {
            glTexStorage2D(image.Target, image.Levels, format, image.Width, image.Height);
        }
        _textures.push_back(name);
        return name;
    }

    static void Sample(GLenum target, const DrawRecipe::Sampling& sampling) {
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, sampling.MinFilter);
        glTexParameteri(target, GL_TEXTURE_MAG_FILTER, sampling.MagFilter);
        glTexParameteri(target, GL_TEXTURE_WRAP_S, sampling.Wrap[0]);
        glTexParameteri(target, GL_TEXTURE_WRAP_T, sampling.Wrap[1]);
        glTexParameteri(target, GL_TEXTURE_WRAP_R, sampling.Wrap[2]);
        glTexParameteri(target, GL_TEXTURE_COMPARE_MODE, sampling.CompareMode);
        glTexParameteri(target, GL_TEXTURE_COMPARE_FUNC, sampling.CompareFunc);
        glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, sampling.BaseLevel);
        glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, sampling.MaxLevel);
        glTexParameterf(target, GL_TEXTURE_MIN_LOD, sampling.MinLod);
        glTexParameterf(target, GL_TEXTURE_MAX_LOD, sampling.MaxLod);
        glTexParameteri(target, GL_TEXTURE_SWIZZLE_R, sampling.Swizzle[0]);
        glTexParameteri(target, GL_TEXTURE_SWIZZLE_G, sampling.Swizzle[1]);
        glTexParameteri(target, GL_TEXTURE_SWIZZLE_B, sampling.Swizzle[2]);
        glTexParameteri(target, GL_TEXTURE_SWIZZLE_A, sampling.Swizzle[3]);
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.Anisotropy);
        // Zero is not a value this parameter takes, so it marks one that was never read, and the
        // texture keeps its default.
        if (sampling.SrgbDecode) glTexParameteri(target, GL_TEXTURE_SRGB_DECODE_EXT, sampling.SrgbDecode);
    }

    void Attach(const DrawRecipe::Attachment& attachment) {
        const GLuint name = Made(attachment.Kind);
        if (attachment.Renderbuffer) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment.Point, GL_RENDERBUFFER, name);
        } else if (attachment.Face != 0) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment.Point, attachment.Face, name, attachment.Level);
        } else if (attachment.Kind.Target == GL_TEXTURE_3D || attachment.Kind.Target == GL_TEXTURE_2D_ARRAY) {
            glFramebufferTextureLayer(GL_FRAMEBUFFER, attachment.Point, name, attachment.Level, attachment.Layer);
        } else {
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment.Point, GL_TEXTURE_2D, name, attachment.Level);
        }
    }

    GLuint _program = 0;
    std::vector<GLuint> _textures;
    std::vector<GLuint> _renderbuffers;
    GLuint _framebuffer = 0;
    GLuint _layout = 0;
    GLuint _standIn = 0;
};

// Sets each piece of state whether or not its feature is on, so that the result does not depend on
// what the context held before.
void MakeRenderState(const DrawRecipe& recipe) {
    Switch(GL_CULL_FACE, recipe.Cull);
    glCullFace(static_cast<GLenum>(recipe.CullFace));
    glFrontFace(static_cast<GLenum>(recipe.FrontFace));
    Switch(GL_BLEND, recipe.Blend);
    glBlendFuncSeparate(static_cast<GLenum>(recipe.BlendFactors[0]), static_cast<GLenum>(recipe.BlendFactors[1]),
                        static_cast<GLenum>(recipe.BlendFactors[2]), static_cast<GLenum>(recipe.BlendFactors[3]));
    Switch(GL_DEPTH_TEST, recipe.DepthTest);
    glDepthFunc(static_cast<GLenum>(recipe.DepthFunc));
    glDepthMask(recipe.DepthWrite ? GL_TRUE : GL_FALSE);
    Switch(GL_POLYGON_OFFSET_FILL, recipe.PolygonOffset);
    glPolygonOffset(recipe.OffsetFactor, recipe.OffsetUnits);
    glColorMask(recipe.ColorWrite[0], recipe.ColorWrite[1], recipe.ColorWrite[2], recipe.ColorWrite[3]);
}

}  // namespace

// Files a program's source under its GL name. GL may hand a deleted program's name out again, so a
// later call replaces the earlier entry. Any thread may call it.
void RememberCode(unsigned program, std::string vertex, std::string fragment) {
    const std::lock_guard lock(codeMutex);
    KnownCode()[program] = {std::move(vertex), std::move(fragment)};
}

std::optional<DrawRecipe> DrawRecipe::OfBoundState(unsigned mode, int count, unsigned indexType) {
    // The default framebuffer belongs to the window and has no textures or renderbuffers that
    // could be recorded and built again.
    if (Integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0) return std::nullopt;
    DrawRecipe recipe{.Mode = mode, .Count = count, .IndexType = indexType};
    const auto program = static_cast<GLuint>(Integer(GL_CURRENT_PROGRAM));
    if (!ReadCode(recipe, program)) return std::nullopt;
    ReadSamplers(recipe, program);
    ReadRenderState(recipe);
    ReadTextures(recipe);
    ReadAttributes(recipe);
    ReadAttachments(recipe);
    for (const Attribute& attribute : recipe.Attributes) {
        if (attribute.Offset + static_cast<std::uintptr_t>(attribute.Stride) > StandInBytes) return std::nullopt;
    }
    for (const Attachment& attachment : recipe.Attachments) {
        if (!attachment.Kind.Target) return std::nullopt;
    }
    return recipe;
}

// Replays the recipe in the current context, which is left with the state changed and the Stage's
// objects deleted. False means that the program could not be built, and nothing was drawn.
bool DrawRecipe::Make() const {
    Stage stage;
    if (!stage.Program(*this)) return false;
    // The target first: making its textures binds them to the active unit, which the draw's own then replace.
    stage.Target(*this);
    stage.Textures(*this);
    stage.Vertices(*this);
    MakeRenderState(*this);
    // The null pointer is offset 0 in the index buffer that Stage::Vertices left bound.
    glDrawElementsInstanced(Mode, Count, IndexType, nullptr, 1);
    // Waits until the driver has carried the draw out, so that it is done when this returns and
    // before `stage` deletes the objects it uses.
    glFinish();
    return true;
}

}  // namespace OstrelKethra::Platform
