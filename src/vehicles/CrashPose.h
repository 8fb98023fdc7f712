// How a vehicle's body answers a crash: it shudders, and is squeezed for a moment along the line of the blow.
#pragma once

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class CrashPose {
public:
    // Too faint to see. It makes the first frames take the path that a real crash will.
    void Rehearse();
    // `severity` is 0..1, and `localNormal` in vehicle space.
    void Hit(float severity, Vector3 localNormal);
    // Once a frame, after the root has been put where the vehicle is. `phase` keeps vehicles out of step.
    void Apply(Node& root, float phase, float dt);

private:
    float _shake = 0;
    float _crumple = 0;
    Vector3 _crumpleDir;  // Level, and never negative.
};

}  // namespace OstrelKethra::Client
