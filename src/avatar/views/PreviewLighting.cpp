/*
 * Swaps the scene's lighting for the length of one camera's render. `Build` makes the lights and
 * subscribes to the pipeline's begin and end events; `OnBegin` saves the world's state and
 * replaces it, and `OnEnd` puts it back. `_swapped` pairs the two, so that a begin or an end
 * without its partner changes nothing.
 */
#include "avatar/views/PreviewLighting.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ShadowStrength = 0.5f;

struct LightSetup {
    const char* Name;
    Color Tint;
    float Intensity;
    LightShadows Shadows;
    Vector3 Euler;  // Degrees, in world space.
};

// The order matters: entry i sets up `_lights[i]`, and `OnBegin` makes the first one the scene's
// sun. The count must match that array's size.
constexpr std::array<LightSetup, 3> Setups{{
    {"Key", {1.0f, 0.95f, 0.88f}, 1.35f, LightShadows::Soft, {30.0f, 35.0f, 0.0f}},
    {"Fill", {0.7f, 0.8f, 1.0f}, 0.55f, LightShadows::None, {10.0f, -50.0f, 0.0f}},
    {"Rim", {1.0f, 0.85f, 0.65f}, 1.0f, LightShadows::None, {18.0f, 200.0f, 0.0f}},
}};

constexpr Color AmbientTerm{0.3f, 0.31f, 0.34f};
constexpr Color SkyTerm{0.2f, 0.22f, 0.26f};  // From straight up.

AmbientProbe PreviewAmbient() {
    AmbientProbe probe;
    probe.AddAmbientLight(AmbientTerm);
    probe.AddDirectionalLight(Vector3::Up, SkyTerm, 1.0f);
    return probe;
}

}  // namespace

// Keeps the camera's address, and the handlers capture `this`: both objects must stay in place
// until `Unsubscribe`.
void PreviewLighting::Build(Node& root, int layer, const Camera& camera) {
    _camera = &camera;
    _layer = layer;
    for (std::size_t i = 0; i < Setups.size(); ++i) {
        const LightSetup& setup = Setups[i];
        Light* light =
            Node::Create(std::string("Preview ") + setup.Name, &root)->AddComponent<Light>(LightType::Directional);
        light->Tint = setup.Tint;
        light->Intensity = setup.Intensity;
        light->Shadows = setup.Shadows;
        light->ShadowStrength = ShadowStrength;
        light->CullingMask = 1u << layer;
        light->SetEnabled(false);
        _lights[i] = light;
    }
    _begins = RenderPipeline::CameraBegins().Subscribe([this](Camera& rendering) { OnBegin(rendering); });
    _ends = RenderPipeline::CameraEnded().Subscribe([this](Camera& rendering) { OnEnd(rendering); });
}

void PreviewLighting::Aim() {
    for (std::size_t i = 0; i < Setups.size(); ++i) {
        if (Light* light = _lights[i].Get()) light->GetNode()->SetRotation(Quaternion::Euler(Setups[i].Euler));
    }
}

void PreviewLighting::Unsubscribe() {
    _begins.Reset();
    _ends.Reset();
}

void PreviewLighting::OnBegin(Camera& camera) {
    // A second begin before the end would save the preview's own values as the world's, and these
    // would then stay.
    if (&camera != _camera || _swapped) return;
    _swapped = true;
    _hidden.clear();
    _running.assign(Light::Running().begin(), Light::Running().end());  // Switching lights off changes the list.
    for (Light* light : _running) {
        // Lights of other types keep running, and the layer spares the preview's own.
        if (light->Type != LightType::Directional || light->GetNode()->Layer() == _layer) continue;
        light->SetEnabled(false);
        // Only lights that were running are noted, so a sun that was already off stays off
        // afterwards.
        _hidden.emplace_back(light);
    }
    for (const Handle<Light>& light : _lights) {
        if (light) light->SetEnabled(true);
    }
    RenderSettings& scene = RenderSettings::Current();
    // Saved before the lines below overwrite them; `OnEnd` restores all three.
    _savedSun = scene.Sun;
    _savedProbe = scene.Ambient;
    _savedIntensity = scene.AmbientIntensity;
    scene.Sun = _lights[0];
    scene.Ambient = PreviewAmbient();
    scene.AmbientIntensity = 1.0f;  // The probe as given, whatever the world's gloom.
}

void PreviewLighting::OnEnd(Camera& camera) {
    // Without a begin, the saved values would be stale or mere defaults, and would overwrite the
    // world's.
    if (&camera != _camera || !_swapped) return;
    _swapped = false;
    for (const Handle<Light>& light : _lights) {
        if (light) light->SetEnabled(false);
    }
    for (const Handle<Light>& light : _hidden) {
        if (light) light->SetEnabled(true);  // Unless it left the scene meanwhile.
    }
    _hidden.clear();
    RenderSettings& scene = RenderSettings::Current();
    scene.Sun = _savedSun;
    scene.AmbientIntensity = _savedIntensity;
    scene.Ambient = _savedProbe;
}

}  // namespace OstrelKethra::Client
