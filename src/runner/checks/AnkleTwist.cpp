#include "runner/checks/AnkleTwist.h"

#include <algorithm>
#include <limits>

namespace OstrelKethra::Client {
namespace {

constexpr float KneeOffBend = 15.0f;   // Degrees of bend before the knee's direction is measured.
constexpr float StraightBend = 5.0f;   // Below it the reference is the body's forward alone.
constexpr float FullKneeBend = 15.0f;  // Degrees past that at which the knee's direction is the whole reference.
constexpr float FullKneeSide = 0.02f;  // Metres the knee must stand off the hip-to-ankle line for the same.

Vector3 Unit(Vector3 v) {
    return v.Length() > 1e-5f ? v / v.Length() : Vector3();
}

Vector3 Across(Vector3 v, Vector3 axis) {
    const float lengthSq = axis.LengthSq();
    return lengthSq < std::numeric_limits<float>::denorm_min() ? v : v - axis * (Vector3::Dot(v, axis) / lengthSq);
}

}  // namespace

AnkleTwistResult AnkleTwist(Vector3 hip, Vector3 knee, Vector3 ankle, Vector3 toe, Vector3 forward) {
    AnkleTwistResult result;
    const Vector3 shin = Unit(ankle - knee), thigh = knee - hip;
    result.Bend = Vector3::Angle(thigh, ankle - knee);
    const Vector3 legAxis = Unit(ankle - hip);
    const Vector3 forwardAcross = Across(forward, legAxis), side = Across(thigh, legAxis);
    if (result.Bend > KneeOffBend && side.LengthSq() > 1e-6f && forwardAcross.Length() > 0.5f)
        result.KneeOff = Vector3::SignedAngle(forwardAcross, side, legAxis);

    Vector3 toeLine = toe - ankle;
    if (std::abs(Vector3::Dot(shin, Unit(toeLine))) > 0.8f) return result;
    toeLine = Across(toeLine, shin);
    const float kneeWeight = std::clamp((result.Bend - StraightBend) / FullKneeBend, 0.0f, 1.0f) *
                             std::min(side.Length() / FullKneeSide, 1.0f);
    const Vector3 forwardRef = Unit(Across(forward, shin));
    const Vector3 kneeRef = side.LengthSq() > 1e-8f ? Unit(Across(Unit(side), shin)) * kneeWeight : Vector3();
    if (toeLine.LengthSq() < 1e-8f) return result;
    const Vector3 reference = forwardRef * (1.0f - kneeWeight) + kneeRef;
    if (reference.LengthSq() < 1e-6f) return result;
    result.Twist = Vector3::SignedAngle(reference, toeLine, shin);
    return result;
}

}  // namespace OstrelKethra::Client
