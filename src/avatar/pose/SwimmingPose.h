// A swimming body pitched by its dive and stroke, floated with its head riding the water surface, and its root's
// vertical steps smoothed out by the hips.
#pragma once

#include "base/Math.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class SwimmingPose {
public:
    explicit SwimmingPose(PlayerAvatar& avatar) : _avatar(avatar) {}

    float PopOff = 0.0f;  // Metres of hips offset that absorb the root's steps.

    void SmoothSwimSteps(float dt);
    void SwimPose();

private:
    void FloatAtSurface(float weight, float treading);

    PlayerAvatar& _avatar;
    float _lastRootY = NaN;
};

}  // namespace OstrelKethra::Client
