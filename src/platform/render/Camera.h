// A view from its node, along the node's forward axis. Running cameras are drawn each frame in order of Depth.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Platform {

// Skybox falls back on the background colour when the scene has no sky.
enum class CameraClear : std::uint8_t { Skybox, SolidColor, DepthOnly };

class Camera : public Component {
public:
    float FieldOfView = 60.0f;  // Vertical, in degrees.
    float NearPlane = 0.3f;
    float FarPlane = 1000.0f;
    bool Orthographic = false;
    float OrthographicSize = 5.0f;     // Half the height seen.
    std::optional<float> FixedAspect;  // Else the target's.
    std::uint32_t CullingMask = ~0u;
    std::array<float, 32> LayerCullDistances{};  // Radii round the camera; 0 leaves it to the far plane.
    CameraClear Clear = CameraClear::Skybox;
    Color Background{0.19f, 0.3f, 0.47f};  // sRGB, as it appears.
    float Depth = 0.0f;
    RenderTexturePtr Target;     // Null for the screen.
    bool PostProcessing = true;  // Tone mapping. A camera with a target gets it only if it also allows HDR.
    bool AllowHdr = true;
    GroundOcclusion* Ground = nullptr;  // Leaves out of its view what the ground hides; not owned.

    static const std::vector<Camera*>& Running();
    static Camera* Main();  // The last to draw to the screen, or null.

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Viewport points run from (0, 0) at the bottom left to (1, 1); screen points likewise, in pixels. Their Z is the
    // distance in front of the camera, negative behind it.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;  // Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    // Half the width and height seen at that distance.
    Vector2 HalfViewSize(float distance) const;

    // Draws into Target now, whether or not the camera is enabled or the frame rasterised.
    void Render();

    void OnEnable() override;
    void OnDisable() override;
    Component* CloneOnto(Node& node) const override;

private:
    Vector2 ScreenToViewport(Vector2 screen) const;
};

}  // namespace OstrelKethra::Platform
