/*
 * Chooses the lights of a view, tells which of them reach an object and writes them out for the
 * shaders. Gather picks the main light, then lists the further directional lights and after them
 * the lamps, each group cut down to its most important. A light's place in that list is both its
 * bit in BitsFor and its index in Fill, so the two agree only when used after the same Gather.
 */
#include "platform/render/pipeline/LightSet.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

constexpr std::size_t MaxFurtherDirectional = 3;
constexpr std::size_t MaxLamps = 16;
constexpr std::uint32_t LitBySunBit = 1u << MaxExtraLights;
constexpr std::uint32_t ReceivesShadowsBit = LitBySunBit << 1;
constexpr float NarrowestConeEdge = 0.001f;

// Keeps the bits of the extra lights below LitBySunBit, and their indices within the uniform
// arrays.
static_assert(MaxFurtherDirectional + MaxLamps <= MaxExtraLights);

bool Shines(const Light& light, const View& view) {
    return light.Intensity > 0.0f && (light.CullingMask & view.Source.CullingMask) != 0;
}

bool IsDirectional(const Light& light) {
    return light.Type == LightType::Directional;
}

Vector3 Radiance(const Light& light) {
    return light.Tint.Linear().Rgb() * light.Intensity;
}

// The cone's strength is the cosine from its axis times X, plus Y.
Vector2 ConeFalloff(const Light& light) {
    // Nothing times the cosine, plus one: full strength in every direction.
    if (light.Type != LightType::Spot) return {0.0f, 1.0f};
    const float outer = CosDeg(light.SpotAngle * 0.5f);
    // Gives 0 at the outer edge and 1 at the inner. With cosines of 0.5 and 0.75 the scale is 4
    // and the offset -2. The lower limit avoids dividing by zero when both angles are equal.
    const float scale = 1.0f / Max(CosDeg(light.InnerSpotAngle * 0.5f) - outer, NarrowestConeEdge);
    return {scale, -outer * scale};
}

}  // namespace

void LightSet::ChooseMain(const View& view) {
    _main = nullptr;
    for (const Light* light : Light::Running()) {
        if (!IsDirectional(*light) || !Shines(*light, view)) continue;
        const bool isSun = light == RenderSettings::Current().Sun;
        // The sun of the settings wins however weak it is, and ends the search. Otherwise the
        // strongest light wins, and the first found among equals.
        if (isSun || !_main || light->Intensity > _main->Intensity) _main = light;
        if (isSun) return;
    }
}

void LightSet::KeepMostImportant(std::size_t first, std::size_t count) {
    if (_extras.size() <= first + count) return;
    const auto begin = _extras.begin() + first;
    // Only parts the most important from the rest, leaving each side in no set order. Entries
    // before `first` are not touched, so trimming the lamps cannot displace a directional light.
    std::ranges::nth_element(begin, begin + count, _extras.end(), std::greater{}, &Extra::Importance);
    _extras.erase(begin + count, _extras.end());
}

void LightSet::Gather(const View& view) {
    ChooseMain(view);
    _extras.clear();
    for (const Light* light : Light::Running()) {
        if (light == _main || !IsDirectional(*light) || !Shines(*light, view)) continue;
        // The infinite range lets the light pass the distance test in BitsFor for a box anywhere,
        // and becomes an inverse of 0 in Fill.
        _extras.push_back({light, Vector3::Zero, Infinity, light->CullingMask, light->Intensity});
    }
    KeepMostImportant(0, MaxFurtherDirectional);

    const std::size_t firstLamp = _extras.size();
    for (const Light* light : Light::Running()) {
        if (IsDirectional(*light) || !Shines(*light, view) || !(light->Range > 0.0f)) continue;
        const Vector3 position = light->GetNode()->Position();
        if (!view.Sees(position, light->Range)) continue;
        const float rangeSq = Square(light->Range);
        // Runs from 1 at the eye towards 0 far off: a lamp of range 10 that is 10 metres away
        // counts at half its intensity.
        const float nearness = rangeSq / (rangeSq + Vector3::DistanceSq(position, view.Eye.Position));
        _extras.push_back({light, position, rangeSq, light->CullingMask, light->Intensity * nearness});
    }
    KeepMostImportant(firstLamp, MaxLamps);
}

std::uint32_t LightSet::BitsFor(const CullVolume& volume, bool receivesShadows) const {
    std::uint32_t bits = receivesShadows ? ReceivesShadowsBit : 0;
    if (_main && (_main->CullingMask >> volume.Layer & 1)) bits |= LitBySunBit;
    for (std::size_t i = 0; i < _extras.size(); ++i) {
        const Extra& light = _extras[i];
        // The way from the box to the light along each axis, zero where the light lies within the
        // box's extent. A light inside the box thus has no gap at all.
        const Vector3 gap =
            Vector3::Max((light.Position - volume.Box.Center).Abs() - volume.Box.Extents, Vector3::Zero);
        if ((light.Layers >> volume.Layer & 1) && gap.LengthSq() < light.RangeSq) bits |= 1u << i;
    }
    return bits;
}

void LightSet::Fill(FrameUniforms& uniforms) const {
    if (_main) {
        uniforms.SunDirection = -_main->GetNode()->Forward();
        uniforms.SunColor = Radiance(*_main);
    }
    for (std::size_t i = 0; i < _extras.size(); ++i) {
        const Light& light = *_extras[i].Source;
        const Vector3 axis = light.GetNode()->Forward();
        const Vector2 cone = ConeFalloff(light);
        // A directional light has no place, so the direction towards it goes here instead.
        uniforms.LightPositions[i] = {IsDirectional(light) ? -axis : _extras[i].Position, 1.0f / _extras[i].RangeSq};
        uniforms.LightColors[i] = {Radiance(light), cone.X};
        uniforms.LightAxes[i] = {axis, cone.Y};
    }
}

}  // namespace OstrelKethra::Platform
