// Takes the view's camera away from the player's eyes, to frame a point or to follow an animal.
#pragma once

#include <optional>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class Stage;

// The camera stands `Distance` behind its target, `Height` above the ground, and looks along the bearing `Angle`.
struct Framing {
    float Distance = 0.0f, Height = 0.0f, Angle = 0.0f;

    Framing Turned(float degrees) const { return {Distance, Height, Angle + degrees}; }
};

class ScriptCamera {
public:
    explicit ScriptCamera(Stage& stage) : _stage(stage) {}

    void Aim(Vector3 position, Quaternion rotation) const;
    void AimAt(Vector3 position, Vector3 target) const { Aim(position, Quaternion::LookRotation(target - position)); }
    void Frame(Vector3 target, Framing framing) const;

    // The framing's angle counts from the animal's heading.
    void StartFollowing(int animalId, Framing framing);
    void StopFollowing() { _follow.reset(); }
    // A `dt` of 0 snaps.
    void Follow(float dt);

private:
    struct Chase {
        int AnimalId = 0;
        Framing Shot;
        float Yaw = 0.0f;
    };

    Stage& _stage;
    std::optional<Chase> _follow;
};

}  // namespace OstrelKethra::Client
