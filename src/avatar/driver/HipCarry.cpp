#include "avatar/driver/HipCarry.h"

#include <cmath>

#include "platform/math/Scalar.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {
namespace {

// Per second: how quickly the eased rates follow the rates measured frame to frame.
constexpr float ViewTurnRate = 4.25f;
constexpr float TravelTurnRate = 6.0f;

}  // namespace

// A view that turns evenly carries the hips with it. The velocity's turn would not do: another player's place comes
// in samples apart, so their eased velocity turns fast after each sample and slowly before the next, and hips carried
// by it swing back and forth against the view, which turns evenly between the samples. A flick is another matter: the
// hips cannot follow the view there, so they follow the way of travel as the velocity swings round to it.
float HipCarry::Step(float aimYaw, float travelYaw, float dt) {
    const float viewTurning = _seen ? DeltaAngle(_lastAim, aimYaw) / dt : 0.0f;
    const float travelTurning = _seen ? DeltaAngle(_lastTravel, travelYaw) / dt : 0.0f;
    _travelTurn = _seen ? Damp(_travelTurn, travelTurning, TravelTurnRate, dt) : 0.0f;
    if (!_seen) _viewTurn = 0.0f;
    // A flick's frames are left out of the view's rate, so that none of it is carried once the flick is behind.
    if (std::abs(viewTurning) > FlickTurn) {
        _sinceFlick = 0.0f;
    } else {
        _viewTurn = Damp(_viewTurn, viewTurning, ViewTurnRate, dt);
        _sinceFlick += dt;
    }
    _lastAim = aimYaw;
    _lastTravel = travelYaw;
    _seen = true;
    return _sinceFlick < FlickSeconds ? _travelTurn : _viewTurn;
}

}  // namespace OstrelKethra::Client
