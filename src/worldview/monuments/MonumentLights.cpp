/*
 * Lights are first collected as plain data by AddLight, then made into nodes by Place, and only
 * those placed are dimmed or brightened by Update.
 */
#include "worldview/monuments/MonumentLights.h"

#include <utility>

namespace OstrelKethra::Client {
namespace {

// A phone takes no further light of the type once it has this many of any type.
constexpr std::size_t MobileSpotBudget = 3;
constexpr std::size_t MobileBudget = 6;
constexpr float FaintestLight = 0.01f;

}  // namespace

void MonumentLights::AddLight(Vector3 at, const LampLight& lamp, Vector3 aim) {
    const bool spot = lamp.Type == LightType::Spot;
    if (_mobile && _planned.size() >= (spot ? MobileSpotBudget : MobileBudget)) return;
    _planned.push_back({at, lamp, aim});
}

void MonumentLights::Place(Node* root) {
    // Taking the list leaves it empty, so a second call makes only what was planned since, and the
    // phone's budget is counted afresh.
    for (const Planned& planned : std::exchange(_planned, {})) {
        const LampLight& lamp = planned.Lamp;
        auto* light = Node::Create("Monument light", root, planned.At, Quaternion::LookRotation(planned.Aim))
                          ->AddComponent<Light>(lamp.Type);
        light->Tint = lamp.Tint;
        light->Range = lamp.Range;
        if (lamp.Type == LightType::Spot) {
            light->SpotAngle = lamp.SpotAngle;
            light->InnerSpotAngle = lamp.InnerSpotAngle;
        }
        _lights.push_back({light, lamp.DayIntensity, lamp.NightIntensity});
    }
}

void MonumentLights::Update(float daylight) {
    for (const Lit& lit : _lights) {
        // With 4 by night and 1 by day, a daylight of 0.5 gives 2.5. A lamp whose day intensity is
        // 0 is switched off towards noon.
        lit.Source->Intensity = Lerp(lit.Night, lit.Day, daylight);
        lit.Source->SetEnabled(lit.Source->Intensity > FaintestLight);
    }
}

}  // namespace OstrelKethra::Client
