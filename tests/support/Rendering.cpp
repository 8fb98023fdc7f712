/*
 * Drives the scene and the render pipeline without a display, and reads the results back as
 * statistics or pictures. Photograph measures the model, has a Studio isolate it and own the
 * temporary sun, ground and camera, and then takes the pixels through Capture. Lights, render
 * settings and quality settings are state shared by the whole process, so the Studio has to exist
 * before AddDaylight changes them, and its destructor puts them back.
 */
#include "support/Rendering.h"

#include <utility>

#include "content/shaders/Shaders.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screenshot.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Testing {

using namespace Platform;

namespace {

constexpr int Samples = 4;
constexpr int PhotoLayer = 31;
constexpr float PhotoFieldOfView = 26.0f;
constexpr float PhotoMargin = 1.06f;

constexpr Color Zenith{0.25f, 0.45f, 0.9f};
constexpr Color Horizon{0.8f, 0.92f, 1.08f};
constexpr Color Earth{0.2f, 0.18f, 0.14f};

TexturePtr MakeSkyCube() {
    constexpr int Size = 32;
    std::vector<Color> pixels;
    for (int i = 0; i < CubeFaceCount * Size * Size; ++i) {
        // The index runs along a row, then up the rows, then over the faces: with 32 x 32 faces,
        // 1100 is face 1, column 12, row 2.
        const float up =
            Texture::CubeDirection(static_cast<CubeFace>(i / (Size * Size)), i % Size, i / Size % Size, Size).Y;
        // The square root makes the colour leave the horizon fast: at a height of 0.25 it is
        // already halfway to the zenith. Below the horizon the factor reaches 1 at -0.125.
        pixels.push_back(up > 0.0f ? Color::Lerp(Horizon, Zenith, std::sqrt(up))
                                   : Color::Lerp(Horizon, Earth, -8.0f * up));
    }
    return Texture::Create({.Name = "test sky",
                            .Width = Size,
                            .Format = TextureFormat::RgbaFloat,
                            .Mips = true,
                            .Filter = TextureFilter::Trilinear,
                            .Cube = true},
                           pixels);
}

// Moves a model to a layer of its own and switches the scene's lights and fog off, until it ends.
class Studio {
public:
    // The members' initialisers run before this body, so the lights and both settings are recorded
    // before anything here alters them. The recorded nodes and lights must outlive the Studio,
    // which writes to them again when it ends.
    explicit Studio(Node& model) {
        model.ForEachNode([&](Node& node) {
            _layers.emplace_back(&node, node.Layer());
            node.SetLayer(PhotoLayer);
        });
        for (Light* light : _lights) light->SetEnabled(false);
        RenderSettings::Current() = {};
        QualitySettings::Current().LodBias = Infinity;
    }

    ~Studio() {
        // The sun goes with the props. Restoring the settings below also replaces the pointer to
        // it that AddDaylight stored.
        _props->DestroyNow();
        for (const auto& [node, layer] : _layers) node->SetLayer(layer);
        for (Light* light : _lights) light->SetEnabled(true);
        RenderSettings::Current() = _settings;
        QualitySettings::Current() = _quality;
    }

    // The parent decides the prop's lifetime, and the layer brings it into the photo camera's
    // culling mask.
    void Keep(Node* prop) {
        prop->SetParent(_props);
        prop->SetLayer(PhotoLayer);
    }

private:
    std::vector<std::pair<Node*, int>> _layers;
    std::vector<Light*> _lights = Light::Running();
    RenderSettings _settings = RenderSettings::Current();
    QualitySettings _quality = QualitySettings::Current();
    Node* _props = Node::Create("Studio");
};

// Skins are baked in their current pose and their box is then moved to the world. A model that
// draws nothing gets a box round its position, so that the camera still has something to frame.
Bounds DrawnBounds(const Node& model) {
    std::optional<Bounds> all;
    for (const Renderer* renderer : model.GetComponentsInChildren<Renderer>(Inactive::Skip)) {
        if (!renderer->Enabled() || !renderer->GetMesh()) continue;
        // A skin's own bounds are generous.
        const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        const Bounds own =
            skin ? skin->Bake().ComputeBounds().Transformed(skin->GetNode()->LocalToWorld()) : renderer->WorldBounds();
        if (!all) all = own;
        all->Encapsulate(own);
    }
    return all.value_or(Bounds(model.Position(), Vector3::One));
}

// How far back the camera must stand for every corner of the frame to be in the picture.
float DistanceToFit(const Camera& camera, const Bounds& frame) {
    const Vector2 slope = camera.HalfViewSize(1.0f);
    float distance = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local = camera.GetNode()->InverseTransformDirection(frame.Corner(corner) - frame.Center);
        // A corner fits when its sideways offset over the slope is no more than the distance plus
        // its depth, so depth is subtracted. For an offset of 1, a slope of 0.25 and a depth of
        // -0.5, the distance is 1.06 * 4 + 0.5 = 4.74.
        distance = Max(distance, PhotoMargin * Max(std::abs(local.X) / slope.X, std::abs(local.Y) / slope.Y) - local.Z);
    }
    return distance;
}

Camera* AddPhotoCamera(const Bounds& frame, const PhotoOptions& options) {
    Node* node = Node::Create("Camera", nullptr, {}, Quaternion::Euler(options.Pitch, options.Yaw, 0.0f));
    auto* camera = node->AddComponent<Camera>();
    camera->FieldOfView = PhotoFieldOfView;
    camera->FixedAspect = static_cast<float>(options.Width) / options.Height;
    camera->CullingMask = 1u << PhotoLayer;
    camera->Background = options.Background;
    // Rotation, field of view and aspect must be set by now, because the fit is worked out from
    // them. The position is not needed, as corners are taken relative to the frame's centre.
    const float distance = DistanceToFit(*camera, frame);
    node->SetPosition(frame.Center - node->Forward() * distance);
    // Comes after the fit, so zoom narrows the view instead of moving the camera: a zoom of 2
    // turns 26 degrees into 13.
    camera->FieldOfView /= options.Zoom;
    camera->NearPlane = 0.1f * distance;
    camera->FarPlane = 4.0f * distance;
    return camera;
}

Node* AddGround(const Bounds& frame) {
    const MaterialPtr material = Material::Create("OstrelLit");
    material->SetColor("_BaseColor", {0.36f, 0.37f, 0.33f});
    material->SetFloat("_Smoothness", 0.0f);
    Node* ground = MeshRenderer::Create("Ground", nullptr, Primitives::Plane(), material)->GetNode();
    ground->SetLocalPosition(frame.Center.WithY(frame.Min().Y));
    ground->SetLocalScale(frame.Extents.Length() * 0.4f);
    return ground;
}

}  // namespace

void StartGraphics() {
    if (!Window::IsOpen()) Window::OpenHeadless();
    Client::RegisterShaders();
}

void ResetScene() {
    Scene::Clear();
    RenderPipeline::EndFrame();
    RenderSettings::Current() = {};
    QualitySettings::SetLevel(QualitySettings::HighestLevel());
    ShaderGlobals::Reset();
    Client::RegisterShaders();
}

RenderStats StepFrame(float seconds) {
    Scene::BeginFrame(seconds);
    Scene::Update();
    Scene::Animate();
    Scene::LateUpdate();
    RenderPipeline::RenderFrame(RenderPipeline::Rasterise::No);
    Scene::EndFrame();
    RenderPipeline::EndFrame();
    return RenderStats::LastFrame();
}

Picture CaptureScreen(int width, int height) {
    StartGraphics();
    // StartGraphics may have found or opened a window of another size, so the wanted size is asked
    // for here.
    Window::OpenHeadless(width, height);
    RenderPipeline::RenderFrame(RenderPipeline::Rasterise::Yes, Window::BackBuffer());
    return {width, height, Screenshot::OfBackBuffer().Pixels};
}

Picture Capture(Camera& camera, int width, int height) {
    StartGraphics();
    const RenderTexturePtr target = RenderTexture::Create("capture", width, height, Samples);
    // The camera's own target is put aside for this one render and given back straight after it.
    const RenderTexturePtr ownTarget = std::exchange(camera.Target, target);
    camera.Render();
    camera.Target = ownTarget;
    Picture picture{width, height, target->ReadPixels()};
    // Makes the picture opaque, whatever alpha the drawing left in the target.
    for (Color32& pixel : picture.Pixels) pixel.A = 255;
    return picture;
}

// The two points must differ, or there is no direction to look along.
Camera* AddCamera(Vector3 position, Vector3 lookAt) {
    return Node::Create("Camera", nullptr, position, Quaternion::LookRotation(lookAt - position))
        ->AddComponent<Camera>();
}

Light* AddDaylight(Vector3 sunEulerAngles) {
    auto* sun = Node::Create("Sun", nullptr, {}, Quaternion::Euler(sunEulerAngles))
                    ->AddComponent<Light>(LightType::Directional);
    sun->Tint = {1.0f, 0.95f, 0.88f};
    sun->Intensity = 2.9f;
    sun->Shadows = LightShadows::Soft;
    sun->ShadowStrength = 0.92f;

    // Built on the first call and shared by all later ones.
    static const TexturePtr skyCube = MakeSkyCube();
    const Color level = Horizon * 0.55f;
    RenderSettings& settings = RenderSettings::Current();
    settings.Sun = sun;
    settings.Reflection = skyCube;
    settings.Ambient = {};
    settings.Ambient.AddAmbientLight(level);
    // Adds the difference from the flat level, which can be negative: red from above is 0.25 -
    // 0.44 = -0.19, so this takes red away from surfaces facing up.
    settings.Ambient.AddDirectionalLight(Vector3::Up, Zenith - level, 0.9f);
    settings.Ambient.AddDirectionalLight(Vector3::Down, Earth - level, 0.9f);
    return sun;
}

Picture Photograph(Node& model, const PhotoOptions& options) {
    StartGraphics();
    const Bounds frame = options.Frame ? *options.Frame : DrawnBounds(model);
    // Must precede AddDaylight, so that the new sun is not among the lights switched off and the
    // settings saved are the scene's own.
    Studio studio(model);
    studio.Keep(AddDaylight({48.0f, options.Yaw + 40.0f, 0.0f})->GetNode());
    if (options.Ground) studio.Keep(AddGround(frame));
    Camera* camera = AddPhotoCamera(frame, options);
    studio.Keep(camera->GetNode());
    // The far plane lies at four times the camera's distance, so shadows reach to twice that
    // distance.
    QualitySettings::Current().ShadowDistance = 0.5f * camera->FarPlane;
    QualitySettings::Current().ShadowCascades = 1;
    QualitySettings::Current().ShadowResolution = 1024;
    return Capture(*camera, options.Width, options.Height);
}

Picture Photograph(const MeshPtr& mesh, std::vector<MaterialPtr> materials, const PhotoOptions& options) {
    StartGraphics();
    const MaterialPtr plain = Material::Create("OstrelLit");
    plain->SetFloat("_VertexColor", 1.0f);
    // Only ever lengthens the list: with 3 submeshes and 1 material, slots 1 and 2 get the plain
    // one.
    materials.resize(Max<std::size_t>(materials.size(), mesh->SubMeshCount()), plain);
    Node* model = MeshRenderer::Create(mesh->Name, nullptr, mesh, std::move(materials))->GetNode();
    Picture picture = Photograph(*model, options);
    // The inner call's Studio has ended by now, so it no longer holds pointers to this node.
    model->DestroyNow();
    return picture;
}

}  // namespace OstrelKethra::Testing
