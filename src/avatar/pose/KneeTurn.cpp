#include "avatar/pose/KneeTurn.h"

#include "avatar/driver/AvatarRig.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr float OffLine = 0.02f;  // Metres a knee lies off its leg's line at least for its side to be read.

struct LegChain {
    Node *Thigh, *Shin, *Foot;
};

// The knee's offset from the line between the hip and the ankle, or nothing where it lies too near that line.
std::optional<Vector3> KneeOff(const LegChain& leg, Vector3 line) {
    const Vector3 knee = Vector3::ProjectOnPlane(leg.Shin->Position() - leg.Thigh->Position(), line);
    if (knee.Length() < OffLine) return std::nullopt;
    return knee;
}

// The degrees that the knee turned about the line beyond `most` since it lay `before` off it; 0 within.
float TurnedBeyond(Vector3 before, Vector3 knee, Vector3 line, float most) {
    const Vector3 seen = Vector3::ProjectOnPlane(before, line);
    if (seen.Length() < OffLine) return 0.0f;
    const float turned = Vector3::SignedAngle(seen, knee, line);
    if (std::abs(turned) <= most) return 0.0f;
    return turned > 0.0f ? turned - most : turned + most;
}

}  // namespace

void KneeTurn::Limit(const AvatarRig& rig, const Node& model, float dt) {
    const LegChain legs[]{{rig.ThighL, rig.ShinL, rig.FootL}, {rig.ThighR, rig.ShinR, rig.FootR}};
    const float most = MaxTurn * Max(dt, 0.0f) / Frame;
    for (std::size_t side = 0; side < std::size(legs); ++side) {
        const LegChain& leg = legs[side];
        std::optional<Vector3>& last = _last[side];
        const Vector3 reach = leg.Foot->Position() - leg.Thigh->Position();
        const std::optional<Vector3> knee =
            reach.LengthSq() > 0.000001f ? KneeOff(leg, reach.Normalized()) : std::nullopt;
        if (!knee) {
            last.reset();
            continue;
        }
        const Vector3 line = reach.Normalized();
        const float beyond = last ? TurnedBeyond(model.TransformDirection(*last), *knee, line, most) : 0.0f;
        if (beyond != 0.0f) {
            const Quaternion footRotation = leg.Foot->Rotation();
            leg.Thigh->Rotate(Quaternion::AngleAxis(-beyond, line));
            leg.Foot->SetRotation(footRotation);
        }
        last = model.InverseTransformDirection(KneeOff(leg, line).value_or(*knee));
    }
}

}  // namespace OstrelKethra::Client
