#include "avatar/driver/HipCarry.h"

#include <cmath>

#include "platform/math/Scalar.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {
namespace {

// Per second: how quickly the eased rates follow the rates measured frame to frame.
constexpr float ViewTurnRate = 4.25f;
constexpr float TravelTurnRate = 6.0f;

// Degrees a second that the view turns beyond the way of travel, the same way round: none where the travel turns as
// fast, or the view stands still while the keys turn the travel.
float Beyond(float viewTurning, float travelTurning) {
    if (viewTurning * travelTurning < 0.0f) return viewTurning;
    return std::abs(viewTurning) > std::abs(travelTurning) ? viewTurning - travelTurning : 0.0f;
}

// What is left of the view's lead on the travel once the travel has turned after it, faster than the view, in this
// frame.
float CaughtUp(float drift, float viewTurning, float travelTurning, float dt) {
    if (drift * travelTurning <= 0.0f || std::abs(travelTurning) <= std::abs(viewTurning)) return drift;
    const float caught = (std::abs(travelTurning) - std::abs(viewTurning)) * dt;
    return std::copysign(Max(0.0f, std::abs(drift) - caught), drift);
}

}  // namespace

// A view that turns evenly carries the hips with it. The velocity's turn would not do: another player's place comes
// in samples apart, and read off the places drawn, their eased velocity turned fast after each sample and slowly before
// the next, so that hips carried by it swung back and forth against the view, which turns evenly between the samples. A
// flick is another matter: the hips cannot follow the view there, so they follow the way of travel as the velocity
// swings round to it.
float HipCarry::Step(float aimYaw, float travelYaw, float dt) {
    const float viewTurning = _seen ? DeltaAngle(_lastAim, aimYaw) / dt : 0.0f;
    const float travelTurning = _seen ? DeltaAngle(_lastTravel, travelYaw) / dt : 0.0f;
    _travelTurn = _seen ? Damp(_travelTurn, travelTurning, TravelTurnRate, dt) : 0.0f;
    if (!_seen) _viewTurn = 0.0f;
    _drift = _seen ? CaughtUp(Damp(_drift, 0.0f, FlickDriftFade, dt), viewTurning, _travelTurn, dt) +
                         Beyond(viewTurning, _travelTurn) * dt
                   : 0.0f;
    // The view drifts ahead of the travel too as a walk or a turn sets off, before the travel has a way to keep to.
    const bool driftedOff = std::abs(_drift) > FlickDrift && _steadyFor >= SteadyBefore;
    if (Flicking()) {
        _steadyFor = 0.0f;
    } else if (Steady()) {
        _steadyFor += dt;
    }
    // A flick's frames are left out of the view's rate, so that none of it is carried once the flick is behind.
    if (std::abs(viewTurning) > FlickTurn || driftedOff) {
        _sinceFlick = 0.0f;
    } else {
        _viewTurn = Damp(_viewTurn, viewTurning, ViewTurnRate, dt);
        _sinceFlick += dt;
    }
    _turnedNow = _seen ? DeltaAngle(_lastAim, aimYaw) : 0.0f;
    _lastAim = aimYaw;
    _lastTravel = travelYaw;
    _seen = true;
    return _sinceFlick < FlickSeconds ? _travelTurn : _viewTurn;
}

}  // namespace OstrelKethra::Client
