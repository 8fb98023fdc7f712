// A long gun's stock runs from the grip back to the butt in the shoulder, past the arm that holds it: aimed, that arm's
// elbow swings clear of it. The rocket launcher rests on the shoulder, over the arm, and has no stock beside it.
#include "avatar/arms/AvatarHoldSolving.h"
#include "avatar/arms/BodyProbe.h"

namespace OstrelKethra::Client {
namespace {

constexpr float StockMargin = 0.005f;  // Metres the stock keeps clear of the upper arm's surface.

}  // namespace

bool AvatarHold::HasStock(const Solving& at) {
    return at.Class() == HoldClass::LongGun && at.Spec.Item != ItemId::RocketLauncher;
}

// The thickest capsule of the holding upper arm, 0 when the body has none.
float AvatarHold::HoldingArmRadius(const Solving& at) const {
    const int side = at.Spec.LeftMain ? BodyProbe::SkipLeftArm : BodyProbe::SkipRightArm;
    float radius = 0.0f;
    for (int index = 0; index < BodyProbe::CapsuleCount(Body); ++index) {
        const BodyProbe::Capsule capsule = BodyProbe::CapsuleAt(Body, index);
        if (capsule.Part == side) radius = Max(radius, capsule.Radius);
    }
    return radius;
}

std::optional<HandFrame::KeptOff> AvatarHold::StockOffTheArm(const Solving& at) {
    if (!HasStock(at) || !Body) return std::nullopt;
    const float radius = HoldingArmRadius(at);
    const SharedHeldPoints points = BodyProbe::PointsOf(at.Holder, at.Holder->InstanceId());
    if (radius <= 0.0f || !points) return std::nullopt;
    // Only the points that an upper arm swung anywhere about the shoulder could meet.
    const float gap = radius + StockMargin;
    const float within = at.Main->L1 + gap;
    const Vector3 shoulder = at.Main->Upper->Position();
    _stockNearArm.clear();
    for (const Vector3& local : points->Points) {
        const Vector3 point = at.P + at.R * local;
        if (Vector3::DistanceSq(point, shoulder) < within * within) _stockNearArm.push_back(point);
    }
    return HandFrame::KeptOff{_stockNearArm, gap};
}

}  // namespace OstrelKethra::Client
