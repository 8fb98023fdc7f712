#include "icons/studio/IconStudio.h"

#include <string>
#include <vector>

#include "icons/models/IconModels.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client::IconStudio {
namespace {

constexpr Vector3 Origin{0, -2000, 0};
constexpr std::uint32_t LayerMask = 1u << Layer;
constexpr int Oversampling = 2;
constexpr int Samples = 8;
constexpr float FrameMargin = 1.08f;
constexpr float ShadowStrength = 0.55f;
constexpr float ReflectionIntensity = 0.85f;

struct StudioLight {
    const char* Name;
    Vector3 Euler;
    Color Tint;
    float Intensity;
    LightShadows Shadows = LightShadows::None;
};

constexpr StudioLight KeyLight{"Key", {42, 32, 0}, {1, 0.95f, 0.87f}, 1.7f, LightShadows::Soft};
constexpr StudioLight OtherLights[] = {
    {"Fill", {8, -110, 0}, {0.72f, 0.82f, 1}, 0.6f},
    {"Rim", {28, 200, 0}, {1, 0.9f, 0.78f}, 1.15f},
    {"Top", {85, 0, 0}, {0.95f, 0.97f, 1}, 0.3f},
};

// Switches the scene's suns off, and puts all of its lighting back when it dies.
class SavedLighting {
public:
    SavedLighting() {
        for (Light* light : Light::Running()) {
            if (light->Type == LightType::Directional && light->GetNode()->Layer() != Layer) _hidden.push_back(light);
        }
        for (Light* light : _hidden) light->SetEnabled(false);
    }

    SavedLighting(const SavedLighting&) = delete;

    ~SavedLighting() {
        RenderSettings::Current() = _settings;
        QualitySettings::Current().ShadowDistance = _shadowDistance;
        for (Light* light : _hidden) {
            if (light) light->SetEnabled(true);
        }
    }

private:
    RenderSettings _settings = RenderSettings::Current();
    float _shadowDistance = QualitySettings::Current().ShadowDistance;
    std::vector<Handle<Light>> _hidden;
};

// Gone at once, not at the frame's end: the next icon may be taken in the same frame.
struct DestroyNow {
    void operator()(Node* node) const { node->DestroyNow(); }
};
using ScopedNode = std::unique_ptr<Node, DestroyNow>;

Light* MakeLight(Node* stage, const StudioLight& setup) {
    Light* light = Node::Create(std::string("Icon ") + setup.Name, stage, {}, Quaternion::Euler(setup.Euler))
                       ->AddComponent<Light>(LightType::Directional);
    light->Tint = setup.Tint;
    light->Intensity = setup.Intensity;
    light->Shadows = setup.Shadows;
    light->ShadowStrength = ShadowStrength;
    light->CullingMask = LayerMask;
    return light;
}

void LightStage(Node* stage, float radius) {
    RenderSettings& settings = RenderSettings::Current();
    settings.Sun = MakeLight(stage, KeyLight);
    for (const StudioLight& setup : OtherLights) MakeLight(stage, setup);
    settings.Fog = false;

    settings.Ambient = {};
    settings.Ambient.AddAmbientLight({0.36f, 0.37f, 0.40f});
    settings.Ambient.AddDirectionalLight(Vector3::Up, {0.22f, 0.24f, 0.28f}, 1);
    settings.Ambient.AddDirectionalLight(Vector3::Down, {-0.08f, -0.09f, -0.10f}, 1);
    settings.AmbientIntensity = 1;
    if (const ArtLibrary* art = ArtLibrary::Instance(); art && art->Day.Cube) settings.Reflection = art->Day.Cube;
    settings.ReflectionIntensity = ReflectionIntensity;

    float& shadowDistance = QualitySettings::Current().ShadowDistance;
    shadowDistance = Max(shadowDistance, 8 * radius + 5);
}

// It never turns: the pose is in the model.
Camera& MakeCamera(Node* stage, Vector3 target, float radius) {
    Camera& camera =
        *Node::Create("Icon camera", stage, target + Vector3::Back * (3 * radius + 0.5f))->AddComponent<Camera>();
    camera.SetEnabled(false);
    camera.Orthographic = true;
    camera.OrthographicSize = radius * FrameMargin;
    camera.FixedAspect = 1.0f;
    camera.NearPlane = 0.01f;
    camera.FarPlane = 6 * radius + 2;
    camera.CullingMask = LayerMask;
    camera.Clear = CameraClear::SolidColor;
    camera.AllowHdr = false;
    return camera;
}

void Shoot(Camera& camera, Color background, Pixels& film) {
    camera.Background = background;
    camera.Render();
    camera.Target->ReadPixels(film);
}

// The bounds of what will show, if anything does.
std::optional<Bounds> PlaceSubject(Node& subject) {
    subject.SetPosition(Origin);
    subject.SetLayerRecursively(Layer);
    std::optional<Bounds> bounds;
    subject.ForEachComponent<MeshRenderer>([&](MeshRenderer& renderer) {
        if (!renderer.Enabled()) return;
        renderer.SetShadows(true, true);
        if (!bounds) bounds = renderer.WorldBounds();
        bounds->Encapsulate(renderer.WorldBounds());
    });
    return bounds;
}

// The subject in place, lit and framed by a camera with its target, for as long as it lives.
class Stage {
public:
    Stage(const Bounds& bounds, RenderTexturePtr target) : _stage(Node::Create("Icon studio")) {
        const float radius = Max(bounds.Extents.Length(), 0.01f);
        LightStage(_stage.get(), radius);
        _camera = &MakeCamera(_stage.get(), bounds.Center, radius);
        _camera->Target = std::move(target);
    }

    Camera& Cam() const { return *_camera; }

private:
    const SavedLighting _saved;
    const ScopedNode _stage;
    Camera* _camera;
};

RenderTexturePtr MakeTarget(int size) {
    return RenderTexture::Create("Icon shot", ShotSide(size), ShotSide(size), Samples);
}

}  // namespace

std::optional<Pixels> Render(std::string_view key, int size) {
    const ScopedNode model(IconModels::Build(key));
    return model ? Render(*model, size) : std::nullopt;
}

std::optional<Pixels> Render(Node& subject, int size) {
    const std::optional<Bounds> bounds = PlaceSubject(subject);
    if (!bounds) return std::nullopt;
    const Stage stage(*bounds, MakeTarget(size));
    Pixels black, white;
    Shoot(stage.Cam(), Color::Black, black);
    Shoot(stage.Cam(), Color::White, white);
    return Finish(black, white, ShotSide(size), size);
}

int ShotSide(int size) {
    return Oversampling * size;
}

bool Shoot(std::string_view key, int size, Backdrop backdrop, Pixels& film, RenderTexturePtr& target) {
    const ScopedNode model(IconModels::Build(key));
    const std::optional<Bounds> bounds = model ? PlaceSubject(*model) : std::nullopt;
    if (!bounds) return false;
    if (!target || target->Width() != ShotSide(size)) target = MakeTarget(size);
    const Stage stage(*bounds, target);
    Shoot(stage.Cam(), backdrop == Backdrop::Black ? Color::Black : Color::White, film);
    return true;
}

bool Rehearse(std::string_view key, int size, RenderPipeline::Rehearsal& rehearsal, double until) {
    const ScopedNode model(IconModels::Build(key));
    const std::optional<Bounds> bounds = model ? PlaceSubject(*model) : std::nullopt;
    if (!bounds) return true;
    const Stage stage(*bounds, MakeTarget(size));
    return rehearsal.Step(stage.Cam(), until);
}

}  // namespace OstrelKethra::Client::IconStudio
