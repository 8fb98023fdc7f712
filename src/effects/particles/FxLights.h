// A small pool of point lights for short, bright events.
#pragma once

#include <array>

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class FxLights {
public:
    static constexpr int MaxLights = 6;

    explicit FxLights(Node* parent);

    // With none free, takes the light that is nearest to its end.
    void Flash(Vector3 at, Color color, float intensity, float range, float life);
    void Fade(float dt);
    // Lines all of them up from `first`, too faint to notice, and leaves them free for the next flash.
    void Warm(Vector3 first, Vector3 spacing, bool on);

private:
    struct FxLight {
        Handle<Light> Lamp;
        float Life = 0.0f;  // Free at 0 or less.
        float FullLife = 0.0f;
        float Peak = 0.0f;

        void Start(Vector3 at, Color color, float intensity, float range, float life);
    };

    std::array<FxLight, MaxLights> _lights;
};

}  // namespace OstrelKethra::Client
