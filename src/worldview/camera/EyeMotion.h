// Where the own eye is: it eases into a crouch, dips on landing, lags on stairs and bobs in the water. The held item
// follows the same timers.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/core/GameConfig.h"

namespace OstrelKethra::Client {

struct EyeInput {
    Vector3 Feet;  // As drawn.
    float EyeHeight = GameConfig::EyeHeight;
    bool Grounded = true;
    float VerticalSpeed = 0.0f;
    bool InWater = false;
    float WaterSurface = 0.0f;  // Read only in the water.
    int PlayerId = 0;           // Keeps swimmers out of step.
    float Time = 0.0f;
};

class EyeMotion {
public:
    // Returns the eye point.
    Vector3 Step(const EyeInput& input, float dt);

    float EyeHeight() const { return _eyeHeight; }
    // Smoothed and horizontal, in m/s.
    float Speed() const { return _speed; }
    // How far the landing has the eye down now, in metres.
    float LandingDip() const;
    // 0 at take-off, 1 when the jump's kick is over.
    float JumpProgress() const { return _jumpProgress; }
    float SwimBlend() const { return _swimBlend; }
    float SwimPhase() const { return _swimPhase; }  // Radians.

private:
    void TrackLanding(const EyeInput& input, float dt);
    void SmoothStairs(const EyeInput& input, float dt);
    void MeasureSpeed(Vector3 eye, float dt);
    // Returns what the water adds to the eye's height.
    float StepSwim(const EyeInput& input, float dt);

    float _eyeHeight = GameConfig::EyeHeight;
    float _dipDepth = 0.0f;
    float _dipProgress = 1.0f;
    float _jumpProgress = 1.0f;
    float _fastestFall = 0.0f;  // Negative.
    bool _wasGrounded = true;
    float _lastFeetY = 0.0f;
    float _stairLag = 0.0f;
    Vector3 _lastEye;
    float _speed = 0.0f;
    float _swimBlend = 0.0f;
    float _swimPhase = 0.0f;
};

}  // namespace OstrelKethra::Client
