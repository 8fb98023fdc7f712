/*
 * Turns the player's feet position into a smooth eye position. Step eases the eye height, dips it
 * after a landing, spreads stair steps over several frames and adds the swimming bob. The order
 * inside Step matters: landing and stairs are updated before the eye is placed, and the speed
 * measured from that eye then sets the swimming effort.
 */
#include "worldview/camera/EyeMotion.h"

#include <utility>

#include "avatar/driver/PlayerAvatar.h"
#include "meshes/motion/Ease.h"
#include "shared/world/motion/Swim.h"

namespace OstrelKethra::Client {
namespace {

constexpr float EyeHeightRate = 12.0f;

constexpr float DipPerFallSpeed = 0.018f;
constexpr float MaxDip = 0.16f;
constexpr float DipRate = 3.2f;
constexpr float JumpRate = 4.0f;

constexpr float LowestStair = 0.12f;
constexpr float HighestStair = 1.2f;
constexpr float StairRate = 14.0f;

constexpr float SpeedRate = 10.0f;
constexpr float ShortestFrame = 0.0001f;
constexpr float TeleportDistance = 2.0f;

constexpr float SwimBlendRate = 2.5f;
constexpr float StrokeSeconds = 1.35f;
constexpr float PhaseWrap = 200.0f * Pi;
constexpr float SwimEyeDrop = 0.14f;
constexpr float DiveFade = 0.4f;  // This far below floating depth the surface no longer moves the eye.

}  // namespace

Vector3 EyeMotion::Step(const EyeInput& input, float dt) {
    _eyeHeight = Damp(_eyeHeight, input.EyeHeight, EyeHeightRate, dt);
    TrackLanding(input, dt);
    SmoothStairs(input, dt);
    const Vector3 eye = input.Feet + Vector3::Up * (_eyeHeight - LandingDip() + _stairLag);
    MeasureSpeed(eye, dt);
    return eye + Vector3::Up * StepSwim(input, dt);
}

float EyeMotion::LandingDip() const {
    return _dipDepth * Ease::Kick(_dipProgress);
}

void EyeMotion::TrackLanding(const EyeInput& input, float dt) {
    if (!input.Grounded) {
        if (_wasGrounded && input.VerticalSpeed > 0.0f) _jumpProgress = 0.0f;
        // Falling speeds are negative, so the minimum is the fastest fall of this time in the air.
        // It is kept because the vertical speed may already be zero on the frame that touches
        // ground.
        _fastestFall = Min(_fastestFall, input.VerticalSpeed);
    } else if (!_wasGrounded) {
        // Landing at -6 m/s gives a dip of 0.108; from about 8.9 m/s on, the cap of 0.16 holds.
        _dipDepth = Clamp(-_fastestFall * DipPerFallSpeed, 0.0f, MaxDip);
        _dipProgress = 0.0f;
        _fastestFall = 0.0f;
    }
    _wasGrounded = input.Grounded;
    _dipProgress = Min(1.0f, _dipProgress + DipRate * dt);
    _jumpProgress = Min(1.0f, _jumpProgress + JumpRate * dt);
}

void EyeMotion::SmoothStairs(const EyeInput& input, float dt) {
    const float rise = input.Feet.Y - std::exchange(_lastFeetY, input.Feet.Y);
    // A step of 0.3 up lowers the lag by 0.3, which cancels the jump of the feet; the decay below
    // then lets the eye rise. Smaller rises need no smoothing, and larger ones are taken as a move
    // to another place.
    if (input.Grounded && rise > LowestStair && rise < HighestStair) _stairLag -= rise;
    _stairLag *= std::exp(-StairRate * dt);
}

void EyeMotion::MeasureSpeed(Vector3 eye, float dt) {
    const float moved = (eye - std::exchange(_lastEye, eye)).Flat().Length();
    // The last eye is replaced even when the sample is rejected, so after a teleport the next
    // frame measures from the new place.
    if (dt > ShortestFrame && moved < TeleportDistance) _speed = Damp(_speed, moved / dt, SpeedRate, dt);
}

float EyeMotion::StepSwim(const EyeInput& input, float dt) {
    const float effort = _speed / Swim::Speed;
    _swimBlend = MoveTowards(_swimBlend, input.InWater ? 1.0f : 0.0f, SwimBlendRate * dt);
    _swimPhase += TwoPi * dt / StrokeSeconds * Clamp(effort, 0.4f, 1.5f);
    if (_swimPhase > PhaseWrap) _swimPhase -= PhaseWrap;
    if (!input.InWater) return 0.0f;

    // At floating depth or higher this is 1; with the feet 0.2 below it, half the bob remains, and
    // from 0.4 down none.
    const float atSurface = Clamp01(1.0f - (input.WaterSurface - Swim::FloatDepth - input.Feet.Y) / DiveFade);
    const float bob = PlayerAvatar::SwimBob(input.Time, input.PlayerId, Clamp01(effort));
    // The drop blends in over 1 / 2.5 = 0.4 seconds, so entering the water does not lower the eye
    // at once.
    return atSurface * (bob - SwimEyeDrop * _swimBlend);
}

}  // namespace OstrelKethra::Client
