// Drawing without a display: whole frames, a camera's view, or one model alone in daylight.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/Fwd.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Node.h"
#include "support/Picture.h"

namespace OstrelKethra::Testing {

// Opens the process's graphics context if need be. The functions below that return pictures do so themselves.
void StartGraphics();

// Empties the scene, puts every render setting back, and registers the shaders.
void ResetScene();

// Runs one frame, culled and counted but not rasterised.
Platform::RenderStats StepFrame(float seconds = 1.0f / 60.0f);

// What the running cameras put on a screen of this size now, with this frame's immediate draws and no interface.
Picture CaptureScreen(int width = 1280, int height = 720);

// What one camera sees now, enabled or not.
Picture Capture(Platform::Camera& camera, int width, int height);

Platform::Camera* AddCamera(Platform::Vector3 position, Platform::Vector3 lookAt);

// The game's noon: sets the ambient light and the sky's reflection, and returns the new sun.
Platform::Light* AddDaylight(Platform::Vector3 sunEulerAngles = {48.0f, 35.0f, 0.0f});

struct PhotoOptions {
    int Width = 320;
    int Height = 320;
    float Yaw = 215.0f;   // The way the camera looks: 180 sees the +z side, 270 the +x side. The sun turns with it.
    float Pitch = 20.0f;  // Degrees downwards.
    float Zoom = 1.0f;
    std::optional<Platform::Bounds> Frame;  // In the world; else all that the model draws.
    bool Ground = false;                    // A floor under the frame, for the shadow.
    Platform::Color Background{0.42f, 0.48f, 0.55f};
};

// The model alone, filling the picture, at its finest level of detail. The scene is left as it was.
Picture Photograph(Platform::Node& model, const PhotoOptions& options = {});

// Submeshes without a material show their vertex colours.
Picture Photograph(const Platform::MeshPtr& mesh, std::vector<Platform::MaterialPtr> materials = {},
                   const PhotoOptions& options = {});

}  // namespace OstrelKethra::Testing
