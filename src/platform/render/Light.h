// A light at its node, shining along the node's forward axis.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Platform {

enum class LightType : std::uint8_t { Directional, Point, Spot };
enum class LightShadows : std::uint8_t { None, Hard, Soft };

// A camera sees up to four directional lights and the sixteen point and spot lights that matter most to it. Only its
// main light casts shadows: RenderSettings::Sun when that is on, else the brightest directional one.
class Light : public Component {
public:
    explicit Light(LightType type = LightType::Point) : Type(type) {}

    LightType Type;
    Color Tint = Color::White;  // sRGB.
    float Intensity = 1.0f;     // At 1 a white surface that faces a directional light gives off 1.
    float Range = 10.0f;
    float SpotAngle = 30.0f;  // Of the whole cone, in degrees.
    float InnerSpotAngle = 22.0f;
    std::uint32_t CullingMask = ~0u;  // The layers that it lights.
    LightShadows Shadows = LightShadows::None;
    float ShadowStrength = 1.0f;
    float ShadowBias = 0.05f;  // Both in texels of the shadow map, on top of what the filter needs.
    float ShadowNormalBias = 0.4f;

    // Every light that is enabled and active. Copy the list before switching any on or off.
    static const std::vector<Light*>& Running();

    void OnEnable() override;
    void OnDisable() override;
    Component* CloneOnto(Node& node) const override;
};

}  // namespace OstrelKethra::Platform
