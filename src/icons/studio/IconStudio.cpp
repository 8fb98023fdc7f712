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

void LightSubject(Light& key, float radius) {
    RenderSettings& settings = RenderSettings::Current();
    settings.Sun = &key;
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
Camera& MakeCamera(Node* stage) {
    Camera& camera = *Node::Create("Icon camera", stage)->AddComponent<Camera>();
    camera.SetEnabled(false);
    camera.Orthographic = true;
    camera.FixedAspect = 1.0f;
    camera.NearPlane = 0.01f;
    camera.CullingMask = LayerMask;
    camera.Clear = CameraClear::SolidColor;
    camera.AllowHdr = false;
    return camera;
}

float RadiusOf(const Bounds& bounds) {
    return Max(bounds.Extents.Length(), 0.01f);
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

}  // namespace

// The studio's lights and camera, on its own layer and out of the scene until a shot puts them up. A studio kept
// between shots can outlive the scene, which takes every node down as the game ends: so all of its pieces are watched
// by handles, and a stage whose pieces are gone is built again rather than used.
class Stage {
public:
    explicit Stage(RenderTexturePtr target) : _stage(Node::Create("Icon studio")) {
        _stage->SetActive(false);
        _key = MakeLight(_stage, KeyLight);
        for (const StudioLight& setup : OtherLights) MakeLight(_stage, setup);
        _camera = &MakeCamera(_stage);
        _camera->Target = std::move(target);
        _stage->SetLayerRecursively(Layer);
    }

    Stage(const Stage&) = delete;
    ~Stage() {
        if (Node* stage = _stage.Get()) stage->DestroyNow();
    }

    // False once the scene has taken any of its pieces down.
    bool Standing() const { return _stage && _key && _camera; }
    Light& Key() const { return *_key; }
    Node& Root() const { return *_stage; }
    int Side() const { return _camera->Target->Width(); }
    RenderTexture* Target() const { return _camera ? _camera->Target.get() : nullptr; }

    // Points the camera at the subject, which it frames whole from the front.
    Camera& Frame(const Bounds& bounds) const {
        const float radius = RadiusOf(bounds);
        _camera->GetNode()->SetPosition(bounds.Center + Vector3::Back * (3 * radius + 0.5f));
        _camera->OrthographicSize = radius * FrameMargin;
        _camera->FarPlane = 6 * radius + 2;
        return *_camera;
    }

private:
    const Handle<Node> _stage;
    Handle<Light> _key;
    Handle<Camera> _camera;
};

namespace {

// The stage up and the subject lit for as long as it lives; then the scene's own lighting is put back and the stage
// taken down.
class LitStage {
public:
    LitStage(const Stage& stage, const Bounds& subject) : _stage(stage) {
        _stage.Root().SetActive(true);
        LightSubject(_stage.Key(), RadiusOf(subject));
    }

    LitStage(const LitStage&) = delete;
    ~LitStage() { _stage.Root().SetActive(false); }

private:
    const SavedLighting _saved;  // Before the stage goes up, so that its own lights are not among the scene's.
    const Stage& _stage;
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
    const Stage stage(MakeTarget(size));
    const LitStage lit(stage, *bounds);
    Camera& camera = stage.Frame(*bounds);
    Pixels black, white;
    Shoot(camera, Color::Black, black);
    Shoot(camera, Color::White, white);
    return Finish(black, white, ShotSide(size), size);
}

int ShotSide(int size) {
    return Oversampling * size;
}

Studio::Studio() = default;
Studio::Studio(Studio&&) noexcept = default;
Studio& Studio::operator=(Studio&&) noexcept = default;
Studio::~Studio() = default;

RenderTexture* Studio::Target() const {
    return _stage ? _stage->Target() : nullptr;
}

bool Shoot(std::string_view key, int size, Backdrop backdrop, Pixels& film, Studio& studio) {
    const ScopedNode model(IconModels::Build(key));
    const std::optional<Bounds> bounds = model ? PlaceSubject(*model) : std::nullopt;
    if (!bounds) return false;
    const Stage* kept = studio._stage.get();
    if (!kept || !kept->Standing() || kept->Side() != ShotSide(size))
        studio._stage = std::make_unique<Stage>(MakeTarget(size));
    const LitStage lit(*studio._stage, *bounds);
    Shoot(studio._stage->Frame(*bounds), backdrop == Backdrop::Black ? Color::Black : Color::White, film);
    studio._stage->Target()->ReleaseBuffers();
    return true;
}

bool Rehearse(std::string_view key, int size, RenderPipeline::Rehearsal& rehearsal, double until) {
    const ScopedNode model(IconModels::Build(key));
    const std::optional<Bounds> bounds = model ? PlaceSubject(*model) : std::nullopt;
    if (!bounds) return true;
    const Stage stage(MakeTarget(size));
    const LitStage lit(stage, *bounds);
    return rehearsal.Step(stage.Frame(*bounds), until);
}

}  // namespace OstrelKethra::Client::IconStudio
