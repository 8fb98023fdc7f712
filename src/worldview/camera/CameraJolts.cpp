/*
 * Holds the running state of shakes, kicks and thuds and sums them into one angular offset.
 * Triggers set a strength or restart a progress, Decay moves each towards rest, and Angles reads
 * them without changing anything.
 */
#include "worldview/camera/CameraJolts.h"

#include "meshes/motion/Ease.h"

namespace OstrelKethra::Client {
namespace {

// Per second.
constexpr float ShotKickRate = 5.0f;
constexpr float MeleeKickRate = 3.2f;
constexpr float ShakeDecay = 2.5f;
constexpr float ThudDecay = 7.0f;

// Degrees.
constexpr float RecoilKick = 1.6f;
constexpr float PlainKick = 0.7f;
constexpr float ThudSize = 0.45f;

}  // namespace

void CameraJolts::MeleeKick(float pitch, float roll) {
    _meleeProgress = 0.0f;
    _meleePitch = pitch;
    _meleeRoll = roll;
}

void CameraJolts::Decay(float dt) {
    // Progress runs from 0 to 1, and 1 is rest: a shot's kick lasts 1 / 5 = 0.2 seconds.
    _shotProgress = Min(1.0f, _shotProgress + ShotKickRate * dt);
    _meleeProgress = Min(1.0f, _meleeProgress + MeleeKickRate * dt);
    _shake = Max(0.0f, _shake - ShakeDecay * dt);
    _thud = Max(0.0f, _thud - ThudDecay * dt);
}

Vector3 CameraJolts::Angles(float time, bool recoiling) const {
    const float shot = Ease::Kick(_shotProgress) * (recoiling ? RecoilKick : PlainKick);
    const float melee = _meleeProgress < 1.0f ? Ease::Kick(_meleeProgress) : 0.0f;
    const Vector3 kick{_meleePitch * melee - shot, 0.0f, _meleeRoll * melee};
    const Vector3 shake{1.2f * std::sin(47.0f * time), std::sin(39.0f * time + 1.0f), 0.8f * std::sin(31.0f * time)};
    const Vector3 thud{std::sin(90.0f * time), 0.7f * std::sin(77.0f * time + 2.0f), 0.0f};
    // Squaring makes the jolts die away softly: a shake at half strength moves the view by a
    // quarter.
    return kick + shake * Square(_shake) + thud * (ThudSize * Square(_thud));
}

}  // namespace OstrelKethra::Client
