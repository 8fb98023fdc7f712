/*
 * Compares the camera's height with the water surface and, once below it, overwrites the shared
 * fog and ambient settings and the camera's background with values blended by depth.
 */
#include "worldview/camera/Underwater.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Node.h"
#include "shared/world/motion/Swim.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SubmergedDepth = 0.02f;
constexpr float DarkestDepth = 12.0f;
constexpr float LeastDaylight = 0.08f;
constexpr float DensityTimesSight = 1.85f;

struct Water {
    Color Fog;
    float Sight;  // Metres.
    float Ambient;
};

constexpr Water Shallow{{0.09f, 0.33f, 0.36f}, 26.0f, 0.9f};
constexpr Water Deep{{0.02f, 0.12f, 0.17f}, 13.0f, 0.55f};

}  // namespace

bool ApplyUnderwater(Camera& camera, const HeightField& field) {
    const Vector3 eye = camera.GetNode()->Position();
    const float depth = Swim::SurfaceAt(field, eye.X, eye.Z) - eye.Y;
    if (depth <= SubmergedDepth) return false;

    RenderSettings& scene = RenderSettings::Current();
    // Read before the fog colour is overwritten below. A second run without the sky's fog restored
    // would take the murk for daylight and darken it again.
    const float daylight = Clamp(scene.FogColor.MaxComponent(), LeastDaylight, 1.0f);
    const float gloom = depth / DarkestDepth;
    scene.FogColor = Color::Lerp(Shallow.Fog, Deep.Fog, gloom).ScaledRgb(daylight);
    // Density is the inverse of sight: 1.85 / 26 is about 0.071 near the surface, 1.85 / 13 about
    // 0.142 at 12 m.
    scene.FogDensity = DensityTimesSight / Lerp(Shallow.Sight, Deep.Sight, gloom);
    scene.AmbientIntensity = Lerp(Shallow.Ambient, Deep.Ambient, gloom);
    camera.Clear = CameraClear::SolidColor;
    camera.Background = scene.FogColor;
    return true;
}

}  // namespace OstrelKethra::Client
