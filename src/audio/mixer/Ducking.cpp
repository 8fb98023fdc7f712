/*
 * Duck only ever lowers the factor and its target and extends the hold, while UpdateDuck, called
 * once per frame, moves the factor and ends the hold.
 */
#include "audio/mixer/Ducking.h"

#include "platform/math/Scalar.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ImmediateShare = 0.6f;  // Of the drop, taken at once.
constexpr float FallRate = 12.0f;       // Per second.
constexpr float RiseRate = 0.8f;

}  // namespace

void Ducking::Duck(float level, float hold, float now) {
    // From 1, a level of 0.5 gives 0.7 at once; the remaining 0.2 takes about 0.017 s.
    _duck = Min(_duck, 1.0f - ImmediateShare * (1.0f - level));
    _duckTarget = Min(_duckTarget, level);
    _duckUntil = Max(_duckUntil, now + hold);
}

void Ducking::UpdateDuck(float dt, float now) {
    if (now > _duckUntil) _duckTarget = 1.0f;
    const float rate = _duckTarget < _duck ? FallRate : RiseRate;
    _duck = MoveTowards(_duck, _duckTarget, rate * dt);
}

}  // namespace OstrelKethra::Client
