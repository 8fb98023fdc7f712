#include "worldview/monuments/MonumentLights.h"

namespace OstrelKethra::Client {
namespace {

// A phone takes no further light of the type once it has this many of any type.
constexpr std::size_t MobileSpotBudget = 3;
constexpr std::size_t MobileBudget = 6;
constexpr float FaintestLight = 0.01f;

}  // namespace

void MonumentLights::AddLight(Vector3 at, const LampLight& lamp, Vector3 aim) {
    const bool spot = lamp.Type == LightType::Spot;
    if (_mobile && _lights.size() >= (spot ? MobileSpotBudget : MobileBudget)) return;

    auto* light =
        Node::Create("Monument light", _root, at, Quaternion::LookRotation(aim))->AddComponent<Light>(lamp.Type);
    light->Tint = lamp.Tint;
    light->Range = lamp.Range;
    if (spot) {
        light->SpotAngle = lamp.SpotAngle;
        light->InnerSpotAngle = lamp.InnerSpotAngle;
    }
    _lights.push_back({light, lamp.DayIntensity, lamp.NightIntensity});
}

void MonumentLights::Update(float daylight) {
    for (const Lit& lit : _lights) {
        lit.Source->Intensity = Lerp(lit.Night, lit.Day, daylight);
        lit.Source->SetEnabled(lit.Source->Intensity > FaintestLight);
    }
}

}  // namespace OstrelKethra::Client
