/*
 * Solves the arm as a triangle of the two bones and the distance to the goal, with the law of
 * cosines for the angle at the shoulder.
 */
#include "avatar/arms/TwoBoneReach.h"

#include <cmath>

namespace OstrelKethra::Client {
namespace {

constexpr float ShortestBone = 1e-4f;
constexpr float FoldSlack = 0.001f;     // Metres the arm never folds closer than its bones allow.
constexpr float StretchShare = 0.999f;  // Of the arm's length, the farthest it straightens.

}  // namespace

std::optional<TwoBoneReach> TwoBoneReach::Of(Vector3 shoulder, float upper, float forearm, Vector3 goal, Vector3 pole) {
    float d = Vector3::Distance(goal, shoulder);
    if (d < ShortestBone || upper < ShortestBone || forearm < ShortestBone) return std::nullopt;

    const Vector3 dir = (goal - shoulder) / d;
    pole -= dir * Vector3::Dot(pole, dir);
    // Bones of 0.3 and 0.25 hold d between 0.051 and 0.54945, so the triangle can always close.
    d = Clamp(d, std::abs(upper - forearm) + FoldSlack, (upper + forearm) * StretchShare);
    // A pole along the reach gives no side to bend to, so one square to the reach and the world's
    // up is taken.
    if (pole.LengthSq() < 1e-6f) pole = Vector3::Cross(dir, Vector3::Up);
    pole = pole.Normalized();

    const float cosA = Clamp((upper * upper + d * d - forearm * forearm) / (2.0f * upper * d), -1.0f, 1.0f);
    const float sinA = std::sqrt(Max(0.0f, 1.0f - cosA * cosA));
    TwoBoneReach reach;
    reach.Elbow = shoulder + dir * (upper * cosA) + pole * (upper * sinA);
    reach.Wrist = shoulder + dir * d;
    reach.UpperAxis = (reach.Elbow - shoulder).Normalized();
    reach.Forearm = reach.Wrist - reach.Elbow;
    Vector3 bend = reach.Forearm - reach.UpperAxis * Vector3::Dot(reach.Forearm, reach.UpperAxis);
    // A forearm almost in line with the upper arm has no usable sideways part; the elbow bends
    // away from the pole.
    bend = bend.LengthSq() < 1e-6f ? -pole : bend;
    reach.Hinge = Vector3::Cross(reach.UpperAxis, bend.Normalized()).Normalized();
    return reach;
}

}  // namespace OstrelKethra::Client
