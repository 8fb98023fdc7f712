// The character panel's own lights. While the preview camera renders, they stand in for the world's suns and ambient
// light; every other camera sees the world's lighting unchanged, and the preview lights never light the world.
#pragma once

#include <array>
#include <vector>

#include "base/Event.h"
#include "platform/render/AmbientProbe.h"
#include "platform/render/Light.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Camera;
class Node;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Client {

class PreviewLighting {
public:
    // Key, Fill and Rim under `root`, lighting `layer` only, all switched off until the camera renders.
    void Build(Node& root, int layer, const Camera& camera);
    // Turns the lights in world space; they follow neither the holder nor the camera.
    void Aim();
    // Stops swapping; the lights go with their root.
    void Unsubscribe();

    bool Swapped() const { return _swapped; }

private:
    void OnBegin(Camera& camera);
    void OnEnd(Camera& camera);

    const Camera* _camera = nullptr;
    int _layer = 0;
    std::array<Handle<Light>, 3> _lights;  // Key, Fill, Rim.
    std::vector<Handle<Light>> _hidden;    // The world's suns, switched off for the preview's render.
    std::vector<Light*> _running;          // Scratch: the running lights, copied before any is switched.
    Handle<Light> _savedSun;
    AmbientProbe _savedProbe;
    float _savedIntensity = 1.0f;
    bool _swapped = false;
    Subscription _begins;
    Subscription _ends;
};

}  // namespace OstrelKethra::Client
