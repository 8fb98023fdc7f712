/*
 * Turns rotation rates into one frame's yaw and pitch. GyroLook::Step switches the sensor and
 * picks the rates; GyroFilter then drops small motion, smooths the rest and scales it to degrees.
 * Step must be called while the look is off too, since that call stops the sensor.
 */
#include "app/input/GyroLook.h"

#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {

void GyroFilter::Recenter() {
    _smoothed = {};
    _settle = SettleSeconds;
}

float GyroFilter::Dead(float rate) {
    return MoveTowards(rate, 0.0f, DeadZone);
}

Vector2 GyroFilter::Step(Vector2 rates, bool landscapeRight, float dt, Vector2 scale, bool invert) {
    if (dt <= 0.0f) return {};
    const float side = landscapeRight ? -1.0f : 1.0f;
    const Vector2 onScreen{Dead(side * rates.X), Dead(-side * rates.Y)};
    _smoothed += (onScreen - _smoothed) * (dt / (dt + Smoothing));
    // The average above keeps running during the silence, so the first angle let through already
    // follows the hand.
    if (_settle > 0.0f) {
        _settle -= dt;
        return {};
    }
    return Vector2::Scale(-RadToDeg * _smoothed * dt, scale) * (invert ? -1.0f : 1.0f);
}

Vector2 GyroLook::Step(bool on, const std::optional<Vector2>& simulated, Vector2 scale, bool invert) {
    // A turned screen flips the signs of the filter's input, so the old average would pull the
    // wrong way.
    if (on && (!_on || _orientation != Screen::Orientation())) _filter.Recenter();
    _orientation = Screen::Orientation();
    if (on != _on && Input::HasGyroscope()) Input::SetGyroscopeEnabled(on);
    _on = on;
    if (!on) return {};

    const Vector3 measured = Input::GyroscopeRate();
    return _filter.Step(simulated.value_or(Vector2(measured.X, measured.Y)),
                        _orientation == ScreenOrientation::LandscapeRight, Time::UnscaledDeltaTime(), scale, invert);
}

}  // namespace OstrelKethra::Client
