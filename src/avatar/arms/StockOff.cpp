// A long gun's stock runs from the grip back to the butt before the shoulder, past the arm that holds it, which keeps
// out of its way: at the hip the wrist turns the stock off that upper arm once it has turned the item off the trunk,
// and the elbow swings clear of the stock where the wrist left it, which it must do alone when aimed and wherever the
// trunk or the second hand stops the wrist's turn short. The rocket launcher rests on the shoulder, over the arm, and
// has no stock beside it.
#include "avatar/arms/AvatarHoldSolving.h"
#include "avatar/arms/BodyProbe.h"

namespace OstrelKethra::Client {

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
    // Until the wrist has once turned this stock off the arm, the elbow could keep off it only where it lies unturned,
    // which may send the upper arm into the chest: clear of the stock there, the wrist finds nothing to turn, and the
    // arm stays. The first reach leaves the stock to the wrist; the next keeps off it where the wrist left it.
    if (_leftOf.Get() != at.Holder && WristClears(at)) return std::nullopt;
    const float radius = HoldingArmRadius(at);
    const SharedHeldPoints points = BodyProbe::PointsOf(at.Holder, at.Holder->InstanceId());
    if (radius <= 0.0f || !points) return std::nullopt;
    // Only the points that an upper arm swung anywhere about the shoulder could meet.
    const float gap = radius + StockMargin;
    const float within = at.Main->L1 + gap;
    const Vector3 shoulder = at.Main->Upper->Position();
    _stockNearArm.clear();
    for (const Vector3& local : points->Points) {
        const Vector3 point = WhereTheHandTakes(at, local);
        if (Vector3::DistanceSq(point, shoulder) < within * within) _stockNearArm.push_back(point);
    }
    // Eased over the whole raise: a weight that stepped at one aim would move the elbow's best place in one frame.
    const float weight = StockAtTheHipWeight + (1.0f - StockAtTheHipWeight) * Clamp01(at.St.Aim);
    const Quaternion moved =
        _leftOf.Get() == at.Holder ? at.R * _turnedFromTarget * at.R.Inverse() : Quaternion::Identity;
    const SwingSamples* bySwing = SwingsTried(at) && SwingsServe(at) ? &_stockBySwing : nullptr;
    return HandFrame::KeptOff{_stockNearArm, gap, weight, moved, WhereTheHandTakes(at, at.Spec.Grip), bySwing};
}

Vector3 AvatarHold::WhereTheHandTakes(const Solving& at, Vector3 local) const {
    if (_leftOf.Get() != at.Holder) return at.P + at.R * local;
    return at.P + at.R * (_leftFromTarget + _turnedFromTarget * local);
}

void AvatarHold::RememberWhereTheHandLeft(const Solving& at) {
    const Quaternion toTarget = at.R.Inverse();
    _leftFromTarget = toTarget * (at.Holder->Position() - at.P);
    _turnedFromTarget = toTarget * at.Holder->Rotation();
    _leftOf = at.Holder;
}

// The wrist turns the item off the trunk; a stocked long gun's then turns its stock off the holding upper arm too, and
// where that leaves the arm in the trunk or the stock in the arm, every swing of the elbow is tried.
void AvatarHold::ClearOfTheBody(Solving& at) {
    const Quaternion reachedHand = at.Main->Hand->Rotation();
    TurnOffTheBody(at);
    if (!HasStock(at) || !at.Support) return;
    _swingsAge += Max(at.St.Dt, 0.0f);
    const bool clear = ArmAndStockClear(at);
    if (SwingsTried(at) && SwingsServe(at)) {
        // A pose they leave clear keeps them serving while the aim drifts, as the carry settles.
        if (clear)
            _swingsFor = AimOf(at);
        else
            TrySwingsNearThisOne(at, reachedHand);
    } else if (!clear) {
        TryEverySwing(at, reachedHand);
    }
}

void AvatarHold::TurnOffTheBody(Solving& at) {
    WristClear(*at.Main, *at.Holder, at.SkipPart(), WristTurnAtMost(at));
    if (HasStock(at) && at.Support) TurnStockOffTheArm(at);
}

// The second hand's wrist where it holds the fore-end now, slid along it as far as its arm needs, and how far from the
// shoulder a turn may take it: within the arm's reach there, or no further than it lies when already out of reach.
// Had the hand to slide further along, it would close on another part of the gun than the one its palm was seated on,
// or fall short of it.
SecondWrist AvatarHold::SecondHandsHold(const Solving& at) const {
    const HandFrame& support = *at.Support;
    const Node& holder = *at.Holder;
    const HoldSpec& spec = at.Spec;
    const Vector3 point = holder.TransformPoint(spec.SupportPoint);
    const Quaternion rot = holder.Rotation() * HandFrame::Basis(spec.SupportAxis, spec.SupportKnuckle);
    const Vector3 grip = holder.TransformPoint(spec.Grip);
    const float slide = SupportSlide(at, point, grip, rot);
    const Vector3 held = slide > 0.0f ? point + (grip - point).Normalized() * slide : point;
    const Vector3 wrist = held - (rot * support.Rot.Inverse()) * support.Offset;
    const float reach = (support.L1 + support.L2) * SlideReachShare;
    const float now = Vector3::Distance(support.Upper->Position(), wrist);
    return {support, holder.InverseTransformPoint(wrist), Max(reach, now)};
}

}  // namespace OstrelKethra::Client
