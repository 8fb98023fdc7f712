#include "avatar/driver/SwimSettle.h"

#include <cmath>

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

// Tipping from treading upright to the stroke's incline takes the best part of a second; the hips rise with it.
constexpr float TipSpeed = 60.0f;  // Degrees a second.
constexpr float LiftSpeed = 1.2f;  // Metres a second: ahead of the tipping and the bob together.
// The most of either in one frame, what the pace gives a frame of 1/24 s and of 1/40 s: a trunk tipped this far
// moves the hips about as far as the lift's step.
constexpr float LongestTip = 2.5f;    // Degrees.
constexpr float LongestLift = 0.03f;  // Metres.
// A pass further back than this held a body that has been posed without the swim line since.
constexpr float RememberedSeconds = 0.5f;
// Hips that would have to move further than this were moved with their body, which is not settled.
constexpr float LongestStep = 1.0f;  // Metres.

float Toward(float from, float to, float speed, float longest, float seconds) {
    return MoveTowards(from, to, Min(speed * seconds, longest));
}

}  // namespace

void SwimSettle::Begin(double now, float dt) {
    const auto since = static_cast<float>(now - _at);
    _held = since >= 0.0f && since <= RememberedSeconds;
    _seconds = _held ? since : Max(dt, 0.0f);
    _at = now;
}

float SwimSettle::Tip(float wanted, float unheld) {
    _incline = Toward(_held ? _incline : unheld, wanted, TipSpeed, LongestTip, _seconds);
    return _incline;
}

float SwimSettle::Lift(float wanted, float hipsHeight) {
    const float target = hipsHeight + wanted;
    const bool settling = _held && std::abs(target - _hips) < LongestStep;
    _hips = Toward(settling ? _hips : hipsHeight, target, LiftSpeed, LongestLift, _seconds);
    return _hips - hipsHeight;
}

}  // namespace OstrelKethra::Client
