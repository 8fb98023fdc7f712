// The short angular disturbances of the view: shakes, a shot's kick and the kick and thud of a melee blow.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class CameraJolts {
public:
    // The strongest running shake wins.
    void Shake(float strength) { _shake = Max(_shake, strength); }
    void ShotKick() { _shotProgress = 0.0f; }
    // Degrees at the kick's peak.
    void MeleeKick(float pitch, float roll);
    void Thud(float strength) { _thud = strength; }

    void Decay(float dt);
    // Degrees to add to the look's pitch (x), yaw (y) and roll (z). A shot kicks harder while the weapon recoils.
    Vector3 Angles(float time, bool recoiling) const;

private:
    float _shake = 0.0f;
    float _thud = 0.0f;
    float _shotProgress = 1.0f;
    float _meleeProgress = 1.0f;
    float _meleePitch = 0.0f;
    float _meleeRoll = 0.0f;
};

}  // namespace OstrelKethra::Client
