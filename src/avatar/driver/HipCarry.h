// How fast the hips are carried round while the body walks on: when the view turns, the way of travel turns with it,
// and the hips keep their angle to both, so that only that angle eases toward the wanted one and the legs never walk
// aside of where the body goes. Yaws in degrees, rates in degrees a second.
#pragma once

#include <cmath>

namespace OstrelKethra::Client {

class HipCarry {
public:
    // A view turned faster than this was flicked round, not turned with the body: another player's flick is drawn
    // over the interval between two of their samples, so at 1200° a second for a 120° flick.
    static constexpr float FlickTurn = 1000.0f;
    // After a flick, while the velocity swings round to the new way of travel.
    static constexpr float FlickSeconds = 0.6f;
    // Another player's flick comes over the interval between two of their samples, or two intervals where a sample is
    // lost, at no faster a rate than their view may turn evenly: it shows instead in the view leaving the way of travel
    // behind, which an even turn carries round with it. Degrees that the view turned beyond the travel, forgotten at
    // `FlickDriftFade` a second.
    static constexpr float FlickDrift = 20.0f;
    static constexpr float FlickDriftFade = 4.0f;
    static constexpr float SteadyDrift = 4.0f;
    static constexpr float SteadyBefore = 0.25f;  // Seconds of a steady walk before a drift is taken for a flick.

    // The rate to carry the hips by in this frame, of a body moving `travelYaw` with its view at `aimYaw`.
    float Step(float aimYaw, float travelYaw, float dt);
    // Still within `FlickSeconds` of a flick: the velocity is swinging round to the new way of travel.
    bool Flicking() const { return _sinceFlick < FlickSeconds; }
    // Walking on with the view turning no faster than the travel, as before a flick: the hips stand to the way of
    // travel as they are meant to.
    bool Steady() const { return !Flicking() && std::abs(_drift) < SteadyDrift; }
    float TurnedNow() const { return _turnedNow; }  // Degrees that the view turned since the last step.
    // Degrees a second, eased, that the view turns at while it keeps with the travel.
    float ViewTurning() const { return _viewTurn; }
    // A walk begun again starts afresh: a flick before the stop is no longer swinging the velocity round.
    void Reset() {
        _seen = false;
        _sinceFlick = FlickSeconds;
        _drift = 0.0f;
        _steadyFor = 0.0f;
        _turnedNow = 0.0f;
    }

private:
    float _lastAim = 0.0f, _lastTravel = 0.0f;
    float _viewTurn = 0.0f, _travelTurn = 0.0f;  // Eased.
    float _drift = 0.0f;                         // Degrees of late that the view turned beyond the travel.
    float _steadyFor = 0.0f;                     // Seconds.
    float _sinceFlick = FlickSeconds;
    float _turnedNow = 0.0f;
    bool _seen = false;
};

}  // namespace OstrelKethra::Client
