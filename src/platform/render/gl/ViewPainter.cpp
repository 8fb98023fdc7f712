#include "platform/render/gl/ViewPainter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Fnv.h"
#include "base/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/gl/DepthTarget.h"
#include "platform/render/gl/DrawRecipe.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/MeshBuffers.h"
#include "platform/render/gl/PassState.h"
#include "platform/render/gl/ShaderProgram.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {
namespace {

constexpr std::size_t ObjectBytes = sizeof(ObjectRows::Object);
constexpr std::size_t WindowBytes = ObjectRows::MaxPerDraw * ObjectBytes;

// The light's depth is linear across a few hundred metres, so 16 bits resolve it to a few millimetres, finer than the
// depth bias of the nearest cascade; it halves the map, which is among the largest things the driver keeps.
constexpr GLenum ShadowDepthFormat = GL_DEPTH_COMPONENT16;
// The side of each cascade's tile in a map made while the casters are held.
constexpr int HeldTileTexels = 4;

// A rehearsal's steps that draw no material, as its ledger knows them; any two numbers that no hash is likely to give.
constexpr std::uint64_t ResolvingKey = 0x5265736F6C766573u;
constexpr std::uint64_t PresentingKey = 0x50726573656E7473u;

std::uint64_t With(std::uint64_t key, std::uint64_t more) {
    return Fnv1a64({reinterpret_cast<const std::uint8_t*>(&more), sizeof more}, key);
}

// The driver makes a program's code for the samples of the target drawn into.
std::uint64_t WithSamples(std::uint64_t key, int samples) {
    return With(key, static_cast<std::uint64_t>(samples));
}

// With the state bound as it stands for the draw's first primitive; false where it is to be drawn here.
bool Lent(const DrawState& state, std::uint64_t draw, RehearsalCursor& cursor) {
    const std::optional<MeshBuffers::Primitives> first =
        state.Geometry->Buffers().BindFirst(*state.Geometry, state.SubMesh);
    if (!first) return true;  // Nothing to draw here either.
    std::optional<DrawRecipe> recipe = DrawRecipe::OfBoundState(first->Mode, first->Count, first->IndexType);
    return recipe && cursor.Lend(draw, std::move(*recipe));
}

// What the driver makes code for to draw it: the program and its state, the mesh's vertex layout, which is known once
// the mesh is sent (which the draw would do anyway), the kind of primitive and the target's samples.
std::uint64_t RehearsedDraw(const DrawState& state, KeywordSet passKeywords, int samples) {
    MeshBuffers& buffers = state.Geometry->Buffers();
    buffers.Prepare(*state.Geometry);
    const std::uint64_t key = With(PassKey(state, passKeywords), buffers.LayoutKey());
    return WithSamples(With(key, static_cast<std::uint64_t>(state.Geometry->Topology(state.SubMesh))), samples);
}

constexpr std::string_view PresentShader = R"(
#pragma texture _Picture black
#pragma keywords ENCODED_PICTURE
#pragma cull Off
#pragma depthtest Always
#pragma depthwrite Off
#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
#else
in vec2 vUv;
out vec4 oColor;
void main() {
    vec3 colour = texture(_Picture, vUv).rgb;
#ifndef ENCODED_PICTURE
    colour = mix(colour * 12.92, 1.055 * pow(colour, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, colour));
#endif
    oColor = vec4(colour, 1.0);
}
#endif
)";

// A software driver copies the whole bound range of a uniform buffer for each draw that binds it anew, so a call binds
// only the rows it reads: one per instance, or the whole window for a skinned mesh, whose bones are read by index.
std::size_t RowBytesOf(const DrawCall& call) {
    if (call.State->Skinned) return WindowBytes;
    return Clamp<std::size_t>(static_cast<std::size_t>(call.Instances) * ObjectBytes, ObjectBytes, WindowBytes);
}

// A software driver copies the depth only once everything drawn before it has been filled in, which holds up this
// thread, so the copy is taken only when a draw reads it.
bool AnyReadsSceneDepth(std::span<const DrawCall> calls, KeywordSet passKeywords) {
    return std::ranges::any_of(calls, [&](const DrawCall& call) {
        const ShaderProgram* program = PassProgram(*call.State, passKeywords);
        return program && program->ReadsSceneDepth();
    });
}

const Texture* ReflectionCube() {
    const TexturePtr& reflection = RenderSettings::Current().Reflection;
    return reflection && reflection->IsCube() ? reflection.get() : nullptr;
}

void FillCamera(FrameUniforms& uniforms, const View& view, const RenderTexture& target) {
    const Camera& camera = view.Source;
    uniforms.ViewProjection = view.ViewProjection;
    uniforms.CameraPosition = view.Eye.Position;
    uniforms.CameraRight = view.Eye.Rotation.Right();
    uniforms.CameraUp = view.Eye.Rotation.Up();
    uniforms.CameraForward = view.Forward;
    uniforms.TanHalfFovX = view.HalfSize.X;
    uniforms.TanHalfFovY = view.HalfSize.Y;
    uniforms.Orthographic = camera.Orthographic;
    uniforms.TargetSize = Vector2(target.Width(), target.Height());
    uniforms.NearPlane = camera.NearPlane;
    uniforms.FarPlane = camera.FarPlane;
    uniforms.ToneMapping = camera.PostProcessing && (view.ToScreen || camera.AllowHdr);
    uniforms.Time = Time::Now();
}

void FillSurroundings(FrameUniforms& uniforms) {
    const RenderSettings& settings = RenderSettings::Current();
    uniforms.FogColor = settings.FogColor.Linear().Rgb();
    uniforms.FogDensity = settings.Fog ? settings.FogDensity : 0.0f;
    for (std::size_t i = 0; i < settings.Ambient.Terms.size(); ++i) {
        uniforms.AmbientTerms[i] = {settings.Ambient.Terms[i] * settings.AmbientIntensity, 0.0f};
    }
    const Texture* cube = ReflectionCube();
    uniforms.ReflectionIntensity = settings.ReflectionIntensity;
    uniforms.ReflectionLastMip = cube ? Max(cube->MipCount() - 2, 0) : 0;
    uniforms.AmbientReflection = cube ? 0.0f : 1.0f;
}

void ClearTarget(const Camera& camera) {
    const Color background = camera.Background.Linear();
    glDepthMask(GL_TRUE);
    glClearColor(background.R, background.G, background.B, background.A);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.Clear == CameraClear::DepthOnly ? 0 : GL_COLOR_BUFFER_BIT));
}

}  // namespace

ViewPainter::ViewPainter() {
    _screenTriangle =
        Mesh::Create("screen", {.Positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .SubMeshes = {{{0, 1, 2}}}});
    Shader::Register("Present.glsl", PresentShader);
    _presenter = Material::Create("Present");
}

void ViewPainter::Paint(const View& view, const VisibleSet& visible, RenderTexture& target) {
    FrameUniforms uniforms;
    FillCamera(uniforms, view, target);
    FillSurroundings(uniforms);
    visible.Lights.Fill(uniforms);
    visible.Cascades.Fill(uniforms);

    MeshBuffers::SetDefaultStreams();
    UploadRows(visible.Rows);
    _pacer.Begin(target.Samples());
    const bool shadows = visible.Cascades.Count() > 0;
    if (shadows) {
        PaintShadows(visible, uniforms, view.ToScreen && RenderPipeline::ScreenShadowsHeld());
    } else if (view.ToScreen) {
        ReleaseShadowMap();
    }

    target.BeginDrawing();
    ClearTarget(view.Source);
    UploadFrame(uniforms);
    BindSurroundings();
    const KeywordSet keywords = PipelineKeywords::Get().MainShadows.SetIn(0, shadows);
    Draw(visible.Lists.Main.OpaqueCalls(), keywords);
    const MaterialPtr& sky = RenderSettings::Current().Skybox;
    if (view.Source.Clear == CameraClear::Skybox && sky && sky->GetShader()) FillTarget(*sky);
    const std::span<const DrawCall> transparent = visible.Lists.Main.TransparentCalls();
    if (AnyReadsSceneDepth(transparent, keywords)) _sceneDepth.Take(target.Width(), target.Height());
    Draw(transparent, keywords);
    ResetRenderState();
}

bool ViewPainter::Rehearse(const View& view, const VisibleSet& visible, const RenderTexturePtr& target,
                           bool withShadows, RehearsalCursor& cursor) {
    FrameUniforms uniforms;
    FillCamera(uniforms, view, *target);
    FillSurroundings(uniforms);
    visible.Lights.Fill(uniforms);
    visible.Cascades.Fill(uniforms);

    MeshBuffers::SetDefaultStreams();
    UploadRows(visible.Rows);
    const bool shadows = visible.Cascades.Count() > 0;
    if (shadows && withShadows) RehearseShadows(visible, uniforms, cursor);

    GLint screen = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    target->BeginDrawing();
    glViewport(0, 0, 1, 1);
    UploadFrame(uniforms);
    BindSurroundings();
    const KeywordSet keywords = PipelineKeywords::Get().MainShadows.SetIn(0, shadows);
    const int samples = target->Samples();
    Rehearse(visible.Lists.Main.OpaqueCalls(), keywords, samples, cursor);
    const MaterialPtr& sky = RenderSettings::Current().Skybox;
    if (view.Source.Clear == CameraClear::Skybox && sky && sky->GetShader() && cursor.Next() &&
        cursor.Fresh(WithSamples(PassKey({.Surface = sky.get()}, 0), samples))) {
        FillTarget(*sky);
    }
    const std::span<const DrawCall> transparent = visible.Lists.Main.TransparentCalls();
    // The copy of the depth is taken again in each frame that draws any of them, since some may read it: finding out
    // which would compile all their programs in this one step.
    if (!transparent.empty() && cursor.AnyOf(transparent.size())) {
        _sceneDepth.Take(target->Width(), target->Height());
        Rehearse(transparent, keywords, samples, cursor);
    }
    if (samples > 1 && cursor.Next() && cursor.Fresh(WithSamples(ResolvingKey, samples))) target->RehearseResolving();
    if (view.ToScreen && cursor.Next() && cursor.Fresh(PresentingKey)) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
        glViewport(0, 0, 1, 1);
        Present(target);
    }
    ResetRenderState();
    return cursor.Finished();
}

void ViewPainter::Present(const RenderTexturePtr& picture) {
    static const PropertyId pictureId = "_Picture";
    static const Keyword encoded = "ENCODED_PICTURE";
    // The picture stores display values. Read as they are, they need not be decoded and encoded again for each of the
    // screen's pixels, which costs a software renderer dearly; only the filtering between texels, when the picture is
    // smaller than the screen, happens on display values.
    const bool readRaw = Gl::DeviceLimits().SkipSrgbDecode;
    if (readRaw) {
        picture->Bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SRGB_DECODE_EXT, GL_SKIP_DECODE_EXT);
    }
    _presenter->SetKeyword(encoded, readRaw);
    _presenter->SetTexture(pictureId, picture);
    FillTarget(*_presenter);
    // Let go at once, so that a picture replaced at a change of render scale goes before its successor is drawn.
    _presenter->SetTexture(pictureId, nullptr);
    ResetRenderState();
}

void ViewPainter::UploadRows(const ObjectRows& rows) {
    // A whole window must fit after the start of the last one.
    glBindBuffer(GL_UNIFORM_BUFFER, _objectBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, rows.Objects().size_bytes() + WindowBytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, rows.Objects().size_bytes(), rows.Objects().data());
    glBindBufferRange(GL_UNIFORM_BUFFER, Bindings::ObjectBlock, _objectBuffer.Name(), 0, WindowBytes);
}

void ViewPainter::UploadFrame(const FrameUniforms& uniforms) {
    glBindBuffer(GL_UNIFORM_BUFFER, _frameBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, Bindings::FrameBlock, _frameBuffer.Name());
}

void ViewPainter::PrepareShadowMap(int tileTexels, int cascades) {
    const int width = (cascades > 1 ? 2 : 1) * tileTexels;
    const int height = (cascades > 2 ? 2 : 1) * tileTexels;
    if (_shadowMap && _shadowTileTexels == tileTexels && _shadowMapWidth >= width && _shadowMapHeight >= height) return;
    _shadowFramebuffer = GpuObject();
    _shadowMap = GpuObject();  // Freed before the next is made.
    _shadowTileTexels = tileTexels;
    _shadowMapWidth = width;
    _shadowMapHeight = height;
    _shadowMap = Gl::DepthTexture(ShadowDepthFormat, width, height, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    _shadowFramebuffer = Gl::DepthOnlyFramebuffer(_shadowMap);
}

void ViewPainter::ReleaseShadowMap() {
    if (!_shadowMap) return;
    _shadowFramebuffer = GpuObject();
    _shadowMap = GpuObject();
    _shadowTileTexels = _shadowMapWidth = _shadowMapHeight = 0;
}

void ViewPainter::PaintShadows(const VisibleSet& visible, FrameUniforms uniforms, bool castersHeld) {
    const int tile = visible.Cascades.TileTexels();
    glActiveTexture(GL_TEXTURE0 + Bindings::ShadowMapUnit);
    // Held, the map is only cleared, and every lookup finds it lit whatever its size: the map there is will do, and
    // where there is none yet the driver need not make and clear one of the cascades' size in a window's first frame.
    if (!castersHeld || !_shadowMap) PrepareShadowMap(castersHeld ? HeldTileTexels : tile, visible.Cascades.Count());
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Name());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (castersHeld) return;
    // Texels that no lookup reads are left cleared: on a renderer that draws on the processor, filling them costs as
    // much as filling those that are read.
    glEnable(GL_SCISSOR_TEST);
    for (int cascade = 0; cascade < visible.Cascades.Count(); ++cascade) {
        const int left = cascade % 2 * tile;
        const int bottom = cascade / 2 * tile;
        const std::array<int, 4> seen = visible.Cascades.SeenTexels(cascade);
        if (seen[2] == 0 || seen[3] == 0) continue;
        glViewport(left, bottom, tile, tile);
        glScissor(left + seen[0], bottom + seen[1], seen[2], seen[3]);
        uniforms.ViewProjection = visible.Cascades.ViewProjection(cascade);
        UploadFrame(uniforms);
        Draw(visible.Lists.Shadows[cascade].OpaqueCalls(), PipelineKeywords::Get().ShadowPass.Bit());
    }
    glDisable(GL_SCISSOR_TEST);
}

void ViewPainter::RehearseShadows(const VisibleSet& visible, FrameUniforms uniforms, RehearsalCursor& cursor) {
    glActiveTexture(GL_TEXTURE0 + Bindings::ShadowMapUnit);
    PrepareShadowMap(visible.Cascades.TileTexels(), visible.Cascades.Count());
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Name());
    glViewport(0, 0, 1, 1);
    for (int cascade = 0; cascade < visible.Cascades.Count(); ++cascade) {
        const std::span<const DrawCall> calls = visible.Lists.Shadows[cascade].OpaqueCalls();
        if (!cursor.AnyOf(calls.size())) continue;
        uniforms.ViewProjection = visible.Cascades.ViewProjection(cascade);
        UploadFrame(uniforms);
        Rehearse(calls, PipelineKeywords::Get().ShadowPass.Bit(), 0, cursor);
    }
}

void ViewPainter::BindSurroundings() const {
    glActiveTexture(GL_TEXTURE0 + Bindings::ShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.Name());
    glActiveTexture(GL_TEXTURE0 + Bindings::ReflectionUnit);
    (ReflectionCube() ? *ReflectionCube() : BlackCube()).Bind();
}

void ViewPainter::Draw(std::span<const DrawCall> calls, KeywordSet passKeywords) {
    const DrawState* applied = nullptr;
    bool usable = false;
    for (const DrawCall& call : calls) {
        const DrawState& state = *call.State;
        if (!applied || !applied->SamePass(state)) usable = ApplyPass(state, passKeywords);
        applied = &state;
        if (!usable) continue;
        glBindBufferRange(GL_UNIFORM_BUFFER, Bindings::ObjectBlock, _objectBuffer.Name(), call.Window * ObjectBytes,
                          RowBytesOf(call));
        state.Geometry->Buffers().Draw(*state.Geometry, state.SubMesh, call.Instances, state.SubMeshes);
        _pacer.AfterDraw(state.Triangles * call.Instances);
    }
}

void ViewPainter::Rehearse(std::span<const DrawCall> calls, KeywordSet passKeywords, int samples,
                           RehearsalCursor& cursor) {
    for (const DrawCall& call : calls) {
        if (!cursor.Next()) continue;
        const DrawState& state = *call.State;
        const std::uint64_t draw = RehearsedDraw(state, passKeywords, samples);
        if (!cursor.Fresh(draw)) continue;
        if (!ApplyPass(state, passKeywords)) continue;
        glBindBufferRange(GL_UNIFORM_BUFFER, Bindings::ObjectBlock, _objectBuffer.Name(), call.Window * ObjectBytes,
                          RowBytesOf(call));
        MeshBuffers& buffers = state.Geometry->Buffers();
        if (cursor.Lending() && Lent(state, draw, cursor)) continue;
        buffers.DrawFirst(*state.Geometry, state.SubMesh);
    }
}

void ViewPainter::FillTarget(const Material& material) const {
    if (ApplyPass({.Surface = &material}, 0)) _screenTriangle->Buffers().Draw(*_screenTriangle, 0, 1);
}

}  // namespace OstrelKethra::Platform
