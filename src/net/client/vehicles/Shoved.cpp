/*
 * Sums fading kicks into the offset that a parked vehicle's delayed samples still lack. Add
 * records a kick, ShovedOffset evaluates them all afresh for a given time, and Faded tells when
 * the record can go.
 */
#include "net/client/vehicles/Shoved.h"

#include <algorithm>
#include <span>

namespace OstrelKethra::Shared {
namespace {

// By then a kick is down to exp(-5.95 / 0.8), about 0.0006 of its speed.
constexpr double FadedSeconds = 5.95;

}  // namespace

void Shoved::Offset::ApplyTo(VehicleState& state) const {
    state.Pos += Pos;
    state.Vel += Vel;
    state.Rot = (Quat::AxisAngle(Vec3::Up, Yaw) * state.Rot).Normalized();
    state.AngVel.Y += YawRate;
}

void Shoved::Add(Vec3 velocityChange, float yawRateChange, double now) {
    if (_count == Max) {
        std::shift_left(_kicks.begin(), _kicks.end(), 1);
        --_count;
    }
    _kicks[_count++] = {velocityChange, yawRateChange, now};
}

// A kick's whole drift so far, less the part that the samples have already shown.
Shoved::Offset Shoved::ShovedOffset(double now, float lag) const {
    Offset offset;
    for (const Kick& kick : std::span(_kicks).first(_count)) {
        const auto age = static_cast<float>(now - kick.At);
        const bool sampled = age > lag;
        const float left = std::exp(-age / ShoveFade);
        const float leftInSamples = sampled ? std::exp(-(age - lag) / ShoveFade) : 1.0f;
        // For 1 m/s at age 0.8 s and lag 0.3 s, 0.506 m has been drifted and the samples show
        // 0.372 m, so 0.134 m is added.
        const float drift = ShoveFade * (1.0f - left) - ShoveFade * (1.0f - leftInSamples);
        const float speed = sampled ? left - leftInSamples : left;
        offset.Pos += kick.Dv * drift;
        offset.Yaw += kick.SpinY * drift;
        offset.Vel += kick.Dv * speed;
        offset.YawRate += kick.SpinY * speed;
    }
    return offset;
}

bool Shoved::Faded(double now) const {
    // The last kick is the newest, so once it has faded the others have too.
    return _count == 0 || now - _kicks[_count - 1].At > FadedSeconds;
}

}  // namespace OstrelKethra::Shared
