/*
 * Creates its lamps once and lends them out: `Flash` starts the one with the least life left,
 * `Fade` dims it and switches it off, and `Warm` lights them all without giving them a life.
 */
#include "effects/particles/FxLights.h"

#include <algorithm>

#include "platform/render/Light.h"

namespace OstrelKethra::Client {
namespace {

constexpr float WarmIntensity = 0.02f;
constexpr float WarmRange = 0.6f;

}  // namespace

FxLights::FxLights(Node* parent) {
    for (FxLight& light : _lights) {
        light.Lamp = Node::Create("Fx light", parent)->AddComponent<Light>(LightType::Point);
        light.Lamp->SetEnabled(false);
    }
}

void FxLights::FxLight::Start(Vector3 at, Color color, float intensity, float range, float life) {
    Lamp->GetNode()->SetPosition(at);
    Lamp->Tint = color;
    Lamp->Range = range;
    Lamp->Intensity = Peak = intensity;
    Life = FullLife = life;
}

void FxLights::Flash(Vector3 at, Color color, float intensity, float range, float life) {
    // Clamping makes finished lights equal at 0, so a free one is taken before any that still
    // shines.
    FxLight& light = *std::ranges::min_element(_lights, {}, [](const FxLight& each) { return Max(each.Life, 0.0f); });
    light.Start(at, color, intensity, range, life);
    light.Lamp->SetEnabled(life > 0.0f);
}

void FxLights::Fade(float dt) {
    for (FxLight& light : _lights) {
        if (light.Life <= 0.0f) continue;
        light.Life -= dt;
        if (light.Life > 0.0f) {
            // Halfway through its life a light has a quarter of its peak.
            light.Lamp->Intensity = light.Peak * Square(light.Life / light.FullLife);
        } else {
            light.Lamp->SetEnabled(false);
        }
    }
}

void FxLights::Warm(Vector3 first, Vector3 spacing, bool on) {
    for (FxLight& light : _lights) {
        // With a life of 0, `Fade` passes these by, so they stay lit until a later `Warm` or
        // `Flash` changes them.
        light.Start(first, Color::White, WarmIntensity, WarmRange, 0.0f);
        light.Lamp->SetEnabled(on);
        first += spacing;
    }
}

}  // namespace OstrelKethra::Client
