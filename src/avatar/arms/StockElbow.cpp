// Where the trunk stops the wrist's turn of a long gun's stock both ways, the elbow and the wrist can hold each other
// in a pose that neither would choose: the elbow keeps off the stock where the wrist left it, and the wrist left it
// there because of where the elbow was, so that the upper arm lies in the trunk, or the stock in the upper arm, for as
// long as the look stays. Where the wrist leaves the stock depends on the elbow, so once a frame leaves either, the
// elbow is swung through the search's whole range, the wrist turning the item off the body and the stock off the arm at
// each swing, and the elbow's search keeps off the stock as the wrist left it at each swing instead, for as long as the
// hold aims the item where it did.
#include <cmath>

#include "avatar/arms/AvatarHoldSolving.h"
#include "avatar/arms/BodyProbe.h"
#include "avatar/body/AvatarBody.h"

namespace OstrelKethra::Client {
namespace {

constexpr float StockClearAt = 0.001f;    // Metres of stock in the holding upper arm that count as clear of it...
constexpr float TrunkClearAt = 0.001f;    // ...and of that arm in the trunk.
constexpr float TriedStep = 15.0f;        // Degrees between the elbow's swings tried.
constexpr float SamplesWrongBy = 0.001f;  // Metres off where the wrist left the stock before a swing is noted again.
constexpr float FinestTried = 3.0f;       // Degrees between swings tried, the search's own finest step.
// How far the hold may move its aim at the item, from the holding shoulder in the body's frame, before the swings'
// stocks no longer serve.
constexpr float SameAimWithin = 0.01f;    // Metres.
constexpr float SameTurnWithin = 3.0f;    // Degrees.
constexpr float TriedAgainAfter = 0.25f;  // Seconds.
constexpr float SnapFrom = 0.5f;          // Seconds of frame time, from which the smoothing snaps.

struct ArmBones {
    Quaternion Upper;
    Quaternion Lower;
    Quaternion Hand;
};

ArmBones BonesOf(const HandFrame& arm) {
    return {arm.Upper->Rotation(), arm.Lower->Rotation(), arm.Hand->Rotation()};
}

void Restore(HandFrame& arm, const ArmBones& bones) {
    arm.Upper->SetRotation(bones.Upper);
    arm.Lower->SetRotation(bones.Lower);
    arm.Hand->SetRotation(bones.Hand);
}

}  // namespace

// Of the item's points, the one deepest in the holding upper arm, in metres; negative when all lie outside it.
float AvatarHold::StockInHoldingArm(const Solving& at) const {
    const SharedHeldPoints points = BodyProbe::PointsOf(at.Holder, at.Holder->InstanceId());
    if (!points) return 0.0f;
    BodyProbe::RefreshCapsules(Body);
    const int side = at.Spec.LeftMain ? BodyProbe::SkipLeftArm : BodyProbe::SkipRightArm;
    float deepest = -MaxFloat;
    for (int index = 0; index < BodyProbe::CapsuleCount(Body); ++index) {
        const BodyProbe::Capsule capsule = BodyProbe::CapsuleAt(Body, index);
        if (capsule.Part != side) continue;
        for (const Vector3& local : points->Points) {
            const Vector3 point = at.Holder->TransformPoint(local);
            const float gap = Vector3::Distance(point, AvatarBody::Closest(capsule.A, capsule.B, point));
            deepest = Max(deepest, capsule.Radius - gap);
        }
    }
    return deepest;
}

bool AvatarHold::ArmAndStockClear(const Solving& at) const {
    const HandFrame& arm = *at.Main;
    const float inTrunk = BodyProbe::ArmInTrunk(Body, arm.Upper->Position(), arm.Lower->Position(),
                                                arm.Hand->Position(), arm.Frame->Position(), arm.BodyScale);
    return inTrunk <= TrunkClearAt && StockInHoldingArm(at) <= StockClearAt;
}

AvatarHold::AimKey AvatarHold::AimOf(const Solving& at) const {
    const Quaternion toBody = _bones.Root ? _bones.Root->Rotation().Inverse() : Quaternion::Identity;
    return {toBody * (at.P - at.MainShoulderAtStart()), toBody * at.R};
}

bool AvatarHold::SwingsTried(const Solving& at) const {
    return _swingsOf.Get() == at.Holder && WristClears(at);
}

// Tried again only where the hold has moved its aim at the item since, and no sooner than a while after the last time
// however fast the look moves it.
bool AvatarHold::SwingsServe(const Solving& at) const {
    if (_swingsAge < TriedAgainAfter) return true;
    const AimKey now = AimOf(at);
    return Vector3::Distance(now.FromShoulder, _swingsFor.FromShoulder) <= SameAimWithin &&
           Quaternion::Angle(now.Turn, _swingsFor.Turn) <= SameTurnWithin;
}

// Each swing is tried from the arm as the frame left it, which it ends in.
class AvatarHold::SwingTrial {
public:
    SwingTrial(AvatarHold& hold, Solving& at, Quaternion reachedHand)
        : _hold(hold),
          _at(at),
          _arm(*at.Main),
          _left(BonesOf(_arm)),
          _sideLeft(hold._stockSide),
          _reachedHand(reachedHand),
          _wrist(_arm.Hand->Position()),
          _axis((_wrist - _arm.Upper->Position()).Normalized()) {}
    ~SwingTrial() {
        Restore(_arm, _left);
        _hold._stockSide = _sideLeft;
    }
    SwingTrial(const SwingTrial&) = delete;
    SwingTrial& operator=(const SwingTrial&) = delete;

    // Metres the wrist leaves the stock nearer the upper arm than its gap with the elbow swung so.
    float StockAt(float swing) {
        Restore(_arm, _left);
        _hold._stockSide = _sideLeft;
        _arm.Arm(_wrist, HandFrame::Turn(_at.MainPole(), _axis, swing));
        _arm.Hand->SetRotation(_reachedHand);
        _hold.TurnOffTheBody(_at);
        return _hold.NearerThanItsGap(_at);
    }

private:
    AvatarHold& _hold;
    Solving& _at;
    HandFrame& _arm;
    ArmBones _left;
    StockSide _sideLeft;
    Quaternion _reachedHand;
    Vector3 _wrist;
    Vector3 _axis;
};

void AvatarHold::TryEverySwing(Solving& at, Quaternion reachedHand) {
    SwingTrial trial(*this, at, reachedHand);
    _stockBySwing.Clear();
    for (float swing = -HandFrame::WideSwivel; swing <= HandFrame::WideSwivel + 0.1f; swing += TriedStep)
        _stockBySwing.Add(swing, trial.StockAt(swing));
    _swingsOf = at.Holder;
    _swingsFor = AimOf(at);
    _swingsAge = 0.0f;
}

float AvatarHold::NearerThanItsGap(const Solving& at) const {
    const float nearer = StockInHoldingArm(at) + StockMargin;
    return nearer > SamplesWrongBy ? nearer : 0.0f;
}

// The swing of this frame leaves the arm in the trunk or the stock in the arm: it is noted where the samples were wrong
// about it, and as the best swing may lie between the samples, those halfway to the nearest on either side are tried,
// where the stock lies near the arm at either end, till they lie a few degrees apart. A clear frame notes nothing:
// noting the swing it lies at moves the search's best swing off it, and the elbow shook between the two.
void AvatarHold::TrySwingsNearThisOne(Solving& at, Quaternion reachedHand) {
    const float swing = at.Main->Swivel;
    const float depth = NearerThanItsGap(at);
    // A swing the samples left clear lies in the stock: the stock has moved since they were tried, and those far off
    // are as stale. Trusted, they drew the easing elbow back across the stock to a swing as deep in it.
    const bool easing = HandFrame::Dt < SnapFrom;
    if (easing && _stockBySwing.At(swing) <= 0.0f && depth > 0.0f && _swingsAge >= TriedAgainAfter) {
        TryEverySwing(at, reachedHand);
        return;
    }
    if (std::abs(depth - _stockBySwing.At(swing)) > SamplesWrongBy) _stockBySwing.Add(swing, depth);
    SwingTrial trial(*this, at, reachedHand);
    for (const float next : {_stockBySwing.Below(swing), _stockBySwing.Above(swing)}) {
        // Only the stock's samples move the elbow's best swing; elsewhere the search trades the trunk on its own.
        const bool stockNear = depth > 0.0f || _stockBySwing.At(next) > 0.0f;
        if (!stockNear || std::abs(next - swing) < 2.0f * FinestTried || _stockBySwing.Full()) continue;
        const float between = 0.5f * (swing + next);
        _stockBySwing.Add(between, trial.StockAt(between));
    }
}

}  // namespace OstrelKethra::Client
