// Turns the view with the phone: the filter from rotation rates to look angles, and the switch that runs the sensor
// only while it is wanted.
#pragma once

#include <optional>

#include "platform/math/Vector2.h"
#include "platform/system/Screen.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class GyroFilter {
public:
    static constexpr float DeadZone = 0.03f;    // Radians per second, on each axis.
    static constexpr float Smoothing = 0.045f;  // The low-pass filter's time constant.
    static constexpr float SettleSeconds = 0.2f;

    // Forgets the motion so far and stays silent while it settles.
    void Recenter();

    // Rates are about the device's axes. The scale and the result are yaw in x and pitch in y; the result is in
    // degrees.
    Vector2 Step(Vector2 rates, bool landscapeRight, float dt, Vector2 scale, bool invert);

    static float Dead(float rate);

private:
    Vector2 _smoothed;
    float _settle = 0.0f;  // Seconds of silence left.
};

class GyroLook {
public:
    bool Active() const { return _on; }

    // This frame's turn in degrees of yaw and pitch. `simulated` stands in for the device's rates.
    Vector2 Step(bool on, const std::optional<Vector2>& simulated, Vector2 scale, bool invert);

private:
    GyroFilter _filter;
    bool _on = false;
    ScreenOrientation _orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace OstrelKethra::Client
