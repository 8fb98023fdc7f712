// The real lights of the monuments' lamps: few on a phone, and brighter by night than by day.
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
    MonumentLights(Node* root, bool mobile) : _root(root), _mobile(mobile) {}

    // Adds nothing once a phone's budget is spent. `aim` is the way a spot light shines.
    void AddLight(Vector3 at, const LampLight& lamp, Vector3 aim = Vector3::Forward);
    // `daylight` runs from 0 at night to 1 round noon.
    void Update(float daylight);

private:
    struct Lit {
        Handle<Light> Source;
        float Day;
        float Night;
    };

    Handle<Node> _root;
    bool _mobile;
    std::vector<Lit> _lights;
};

}  // namespace OstrelKethra::Client
