/*
 * Turns the time of day into light, fog, ambient light and sky. Apply computes one sky state
 * first, and the other steps read only that, so they agree with each other within a frame. The
 * results go to the directional light, the render settings, the own copy of the sky material and
 * global shader values. Without sky pictures the light, fog and ambient light still work, while
 * the sky and reflection steps are left out.
 */
#include "worldview/landscape/DayNight.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr float DimmestLight = 0.002f;
constexpr float FogOfHorizon = 0.82f;
constexpr float FogDepth = 1.85f;  // Density times the fog distance: 3 % of a colour comes through there.
constexpr float MinFogDistance = 50.0f;
constexpr Vector4 SunDisk{0.0f, 0.9997f, 0.0f, 0.0f};

constexpr Color NightSkyAmbient{0.15f, 0.19f, 0.31f};
constexpr Color NightEquatorAmbient{0.105f, 0.133f, 0.217f};
constexpr Color Earth{0.32f, 0.27f, 0.2f};
constexpr float EarthBounce = 0.09f;
constexpr float AmbientContrast = 0.9f;

const PropertyId WeightsId = "_Weights", TintId = "_Tint", RotationsId = "_Rotations", SunDiskId = "_SunDisk";
const PropertyId SkyWeightsId = "_OstrelSkyWeights";
const Keyword DayOnly = "DAY_ONLY";
const PropertyId SkyRotationsId = "_OstrelSkyRotations";
const PropertyId SkyTintId = "_OstrelSkyTint";
const PropertyId SkySunId = "_OstrelSkySun";

// Radians in the horizontal plane, from +X toward +Z: a direction along +Z gives about 1.57.
float Azimuth(Vector3 direction) {
    return std::atan2(direction.Z, direction.X);
}

Color Brighter(Color a, Color b) {
    return {Max(a.R, b.R), Max(a.G, b.G), Max(a.B, b.B)};
}

}  // namespace

DayNight::DayNight(Node* parent, const ArtLibrary* art, bool highQuality)
    : _art(art), _light(Node::Create("Sun", parent)->AddComponent<Light>(LightType::Directional)) {
    _light->Shadows = highQuality ? LightShadows::Soft : LightShadows::Hard;
    // Holds only until the first Apply, which writes the sky state's own strength.
    _light->ShadowStrength = 0.92f;
    _light->ShadowBias = 0.05f;
    _light->ShadowNormalBias = 0.4f;

    RenderSettings& settings = RenderSettings::Current();
    settings.Sun = _light;
    settings.Fog = true;
    // A clone, so that the values written each time do not change the material in the art library.
    if (art && art->Sky) settings.Skybox = _sky = art->Sky->Clone();

    // Global values outlast this object, so weights from an earlier one are cleared even when
    // there are no pictures to set.
    ShaderGlobals::SetVector(SkyWeightsId, {});
    if (!HasSkyPictures(art)) return;
    ShaderGlobals::SetTexture("_OstrelSkyDay", art->Day.Cube);
    ShaderGlobals::SetTexture("_OstrelSkyDusk", art->Dusk.Cube);
    ShaderGlobals::SetTexture("_OstrelSkyNight", art->Night.Cube);
}

Color DayNight::FogColor() const {
    return _state.Horizon.ScaledRgb(FogOfHorizon);
}

void DayNight::Apply(float dayTime, Camera* camera, float fogDistance) {
    _state = SkyState::At(dayTime, _art);
    ApplyLight();
    ApplyAmbient();

    RenderSettings& settings = RenderSettings::Current();
    settings.FogColor = FogColor();
    // A distance of 200 m gives 0.00925. Anything under 50 m counts as 50 and gives 0.037, which
    // also keeps the division away from zero.
    settings.FogDensity = FogDepth / Max(fogDistance, MinFogDistance);
    if (HasSkyPictures(_art)) {
        if (_sky) ApplySky();
        if (settings.Reflection != _state.Reflection->Cube) settings.Reflection = _state.Reflection->Cube;
        settings.ReflectionIntensity = _state.ReflectionIntensity;
    }

    if (!camera) return;
    camera->Clear = _sky ? CameraClear::Skybox : CameraClear::SolidColor;
    // The background has the fog's colour, so that without a skybox distant things fade into what
    // lies behind them.
    camera->Background = FogColor();
}

void DayNight::ApplyLight() {
    const SkyLight& light = _state.Light;
    // The direction points toward the light, while the node must look the way the light shines,
    // hence the minus.
    _light->GetNode()->SetRotation(Quaternion::LookRotation(-light.Direction));
    _light->Tint = light.Tint;
    _light->Intensity = light.Intensity;
    _light->ShadowStrength = light.ShadowStrength;
    _light->SetEnabled(light.Intensity > DimmestLight);
}

void DayNight::ApplySky() {
    const float night = _state.Shares.Night;
    const float sunAzimuth = Azimuth(_state.SunDirection);
    const Vector4 weights{_state.Weights.Day, _state.Weights.Dusk, _state.Weights.Night, 1.0f};
    // Full night multiplies red by 0.55, green by 0.75 and blue by 1.35; by day the tint is
    // neutral.
    const Vector4 tint{1.0f - 0.45f * night, 1.0f - 0.25f * night, 1.0f + 0.35f * night, 1.0f};
    // Each picture is turned so that its sun or moon stands where the light comes from.
    const Vector4 rotations{_art->Day.SunYaw - sunAzimuth, _art->Dusk.SunYaw - sunAzimuth,
                            _art->Night.SunYaw - Azimuth(_state.Light.Direction), 0.0f};
    _sky->SetVector(WeightsId, weights);
    // By full day the sky leaves out what has no share in it; the picture is the same.
    _sky->SetKeyword(DayOnly, weights.Y == 0.0f && weights.Z == 0.0f && night == 0.0f);
    _sky->SetVector(TintId, tint);
    _sky->SetVector(RotationsId, rotations);
    _sky->SetVector(SunDiskId, SunDisk);
    // The same values go out globally, so that shaders other than the sky material can match the
    // sky.
    ShaderGlobals::SetVector(SkyWeightsId, weights);
    ShaderGlobals::SetVector(SkyTintId, tint);
    ShaderGlobals::SetVector(SkyRotationsId, rotations);
    // The light never sinks to the horizon, so the sky is told where the sun really is.
    const Vector3 sun = _state.SunDirection;
    ShaderGlobals::SetVector(SkySunId, {sun.X, sun.Y, sun.Z, night});
}

void DayNight::ApplyAmbient() const {
    const float night = _state.Shares.Night;
    // The night colour is a floor that grows with the night's share. At full night the sky part
    // never falls below 0.15, 0.19, 0.31, however dark the zenith is.
    const Color sky = Brighter(_state.Zenith * 0.85f, NightSkyAmbient * night);
    const Color equator = Brighter(_state.Horizon * 0.6375f, NightEquatorAmbient * night);
    // The bounce from the earth follows the light's intensity, while the horizon's part remains
    // when the light is out.
    const Color ground = Earth * (EarthBounce * _state.Light.Intensity) + _state.Horizon * 0.153f;

    AmbientProbe probe;
    probe.AddAmbientLight(equator);
    // The equator colour already fills every direction, so only the difference is added from above
    // and below. It may be negative: a sky of 0.3 over an equator of 0.5 adds -0.18 and darkens
    // the top.
    probe.AddDirectionalLight(Vector3::Up, (sky - equator) * AmbientContrast, 1.0f);
    probe.AddDirectionalLight(Vector3::Down, (ground - equator) * AmbientContrast, 1.0f);
    RenderSettings::Current().Ambient = probe;
    RenderSettings::Current().AmbientIntensity = 1.0f;
}

}  // namespace OstrelKethra::Client
