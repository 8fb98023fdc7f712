#include "net/client/remote/DrawnMotion.h"

#include <cmath>

#include "base/Math.h"
#include "net/client/remote/Samples.h"

namespace OstrelKethra::Shared::DrawnMotion {
namespace {

constexpr float SlowestWay = 0.1f;  // m/s: slower, a velocity's way is noise.
constexpr float Degrees = 180.0f / Pi;

float FlatSpeed(Vec3 v) {
    return std::sqrt(v.X * v.X + v.Z * v.Z);
}

float YawOf(Vec3 v) {
    return std::atan2(v.X, v.Z) * Degrees;
}

// -180..180.
float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// Degrees right of the view, as drawn halfway between the samples, that the line between them runs.
float OffTheView(const Sample& from, const Sample& to) {
    return Wrapped(YawOf(Between(from, to)) - SampleTrack::BlendYaw(from.Yaw, to.Yaw, 0.5f));
}

bool Walked(Vec3 line) {
    return FlatSpeed(line) >= SlowestWay && line.LengthSq() <= Square(JumpSpeed);
}

}  // namespace

Vec3 Between(const Sample& from, const Sample& to) {
    const double span = to.Time - from.Time;
    if (!(span > 0.0)) return {};
    return (to.Pos - from.Pos) / static_cast<float>(span);
}

bool KeepsToTheView(const Sample* before, const Sample& from, const Sample& to) {
    if (!before || !(before->Time < from.Time) || from.Time - before->Time > LongestLine) return false;
    if (!Walked(Between(*before, from)) || !Walked(Between(from, to))) return false;
    return std::abs(Wrapped(OffTheView(from, to) - OffTheView(*before, from))) <= KeptToTheView;
}

std::optional<Vec3> At(const Sample* before, const Sample& from, const Sample& to, float progress) {
    if (to.Yaw == from.Yaw || !KeepsToTheView(before, from, to)) return std::nullopt;
    const Vec3 along = Between(from, to);
    // Its angle to the view and its speed come over from the line before to this one as it goes, so that the steps of
    // the samples' places do not turn it at each sample.
    const float share = Clamp01(progress);
    const Vec3 lead = Between(*before, from);
    const float offBefore = OffTheView(*before, from);
    const float off = offBefore + Wrapped(OffTheView(from, to) - offBefore) * share;
    const float yaw = (SampleTrack::BlendYaw(from.Yaw, to.Yaw, share) + off) / Degrees;
    const float speed = FlatSpeed(lead) + (FlatSpeed(along) - FlatSpeed(lead)) * share;
    return Vec3{std::sin(yaw) * speed, along.Y, std::cos(yaw) * speed};
}

}  // namespace OstrelKethra::Shared::DrawnMotion
