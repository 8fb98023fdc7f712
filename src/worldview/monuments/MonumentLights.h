// The real lights of the monuments' lamps: few on a phone, and brighter by night than by day. They are planned while
// the monuments are shaped, on any thread, and put into the scene on the main thread.
#pragma once

#include <vector>

#include "platform/render/Light.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct LampLight {
    LightType Type;
    Color Tint;
    float Range;
    float DayIntensity;
    float NightIntensity;
    float SpotAngle = 0;
    float InnerSpotAngle = 0;
};

class MonumentLights {
public:
    explicit MonumentLights(bool mobile) : _mobile(mobile) {}

    // Plans nothing once a phone's budget is spent. `aim` is the way a spot light shines.
    void AddLight(Vector3 at, const LampLight& lamp, Vector3 aim = Vector3::Forward);
    // Makes the planned lights under `root`.
    void Place(Node* root);
    // `daylight` runs from 0 at night to 1 round noon.
    void Update(float daylight);

private:
    struct Planned {
        Vector3 At;
        LampLight Lamp;
        Vector3 Aim;
    };
    struct Lit {
        Handle<Light> Source;
        float Day;
        float Night;
    };

    bool _mobile;
    std::vector<Planned> _planned;
    std::vector<Lit> _lights;
};

}  // namespace OstrelKethra::Client
