#include "hands/solver/ThumbCurl.h"

#include "hands/solver/Closing.h"

namespace OstrelKethra::Client::HandContact {
namespace {

using Closing::Tol;

constexpr float FistLeastFlex = 0.0f;
constexpr float FistMostFlex = Min(HandRig::MaxOf(RootJoint) - 12.0f, FistRoot.Flex + 28.0f);
constexpr float FistSideRange = 20.0f;
constexpr float CoarseStep = 5.0f;
constexpr std::array FineOffsets{-4.0f, -2.0f, 0.0f, 2.0f, 4.0f};
constexpr std::array DiscOffsets{-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};

constexpr float CurlStep = 0.05f;
constexpr float FreeCurl = 0.6f;  // Of a thumb that touches nothing.
constexpr float TipShare = 0.8f;
constexpr float TipStep = 6.0f;
constexpr std::array PolishSteps{8.0f, 4.0f, 2.0f, 1.0f};
constexpr int PolishPasses = 8;
constexpr float PolishSideRange = 30.0f;
constexpr float TipLeeway = 0.001f;

// Per metre, except the last.
constexpr float PenetrationCost = 200.0f;
constexpr float TipGapCost = 2.0f;
constexpr float OpenFistCost = 2.0f;
constexpr float StrainCost = 0.002f;

}  // namespace

ThumbCurl::ThumbCurl(HandPose& pose, const GripTarget& target, const GripRequest& request, const ThumbHold& hold,
                     const ThumbGauge& gauge, FingerFlesh& flesh)
    : _pose(pose),
      _target(target),
      _hold(hold),
      _gauge(gauge),
      _flesh(flesh),
      _fist(ClosesAFist(request)),
      _root(EaseOf(hold)) {
    const int topFinger = request.Index == IndexMode::Wrap ? Finger::Index : Finger::Middle;
    const int covered = HandRig::Id(topFinger, Phalanx::Intermediate);
    _fistGoal = Vector3::Lerp(pose.A(covered), pose.B(covered), 0.5f);
}

FingerAngles ThumbCurl::Search() {
    _flesh.Lay(Searched());
    _fist ? SearchFist() : SearchDisc();
    Finish();
    if (!_fist) return _best;

    // A thumb closing a fist may find no finger within its reach; it then does better to lie on the item as an open
    // wrap does.
    const FingerAngles closed = _best;
    const float closedCost = RestingOf(closed);
    LieAsAFist(false);
    _bestCost = Infinity;
    SearchDisc();
    Finish();
    if (RestingOf(_best) < closedCost) return _best;
    LieAsAFist(true);
    _best = closed;
    _pose.SetFinger(Finger::Thumb, _best.Flex, _best.Side);
    return _best;
}

FingerAngles ThumbCurl::Polished(const FingerAngles& from, Girth girth) {
    _flesh.Lay(girth);
    _best = from;
    _pose.SetFinger(Finger::Thumb, _best.Flex, _best.Side);
    Polish();
    return _best;
}

// Everything after is judged among the fingers as the thumb then lies on them.
void ThumbCurl::LieAsAFist(bool fist) {
    _fist = fist;
    _root = fist ? FistRoot : WrapRoot;
    _flesh.Lay(Searched());
}

void ThumbCurl::SearchDisc() {
    for (const float flex : DiscOffsets) {
        for (const float side : DiscOffsets) {
            if (Square(flex) + Square(side) <= 1.0f)
                Try(_root.Flex + flex * _root.Range, _root.Side + side * _root.Range);
        }
    }
}

void ThumbCurl::SearchFist() {
    for (float flex = FistLeastFlex; flex <= FistMostFlex; flex += CoarseStep) {
        for (float side = -FistSideRange; side <= FistSideRange; side += CoarseStep) Try(flex, _root.Side + side);
    }
    const FingerAngles coarse = _best;
    for (const float flexOffset : FineOffsets) {
        const float flex = coarse.Flex[Phalanx::Proximal] + flexOffset;
        if (flex < FistLeastFlex || flex > FistMostFlex) continue;
        for (const float sideOffset : FineOffsets) Try(flex, coarse.Side + sideOffset);
    }
}

void ThumbCurl::Try(float rootFlex, float side) {
    const FingerAngles angles{ThumbCurve(rootFlex, TouchingCurl(rootFlex, side)), side};
    const float cost = Cost(angles);
    if (!(cost < _bestCost)) return;
    _best = angles;
    _bestCost = cost;
}

// The curl bends the tip with the joint before it, which can leave the tip short of what the middle segment rests on.
// The tip then closes, or opens, on its own until it rests; a tip that would touch nothing keeps its curl.
void ThumbCurl::SettleTip() {
    FingerFlex flex = _best.Flex;
    const auto contact = [&](float angle) {
        flex[Phalanx::Distal] = angle;
        _pose.SetFinger(Finger::Thumb, flex, _best.Side);
        return SegContact(_pose, _target, TipJoint) - Stop;
    };
    const float start = flex[Phalanx::Distal];
    const float settled = Closing::CloseBy(contact, {start, 0.0f, HandRig::ThumbMax[Phalanx::Distal], TipStep});
    if (contact(settled) <= Tol && contact(settled) >= -Tol - TipLeeway) {
        _best.Flex[Phalanx::Distal] = settled;
    }
    _pose.SetFinger(Finger::Thumb, _best.Flex, _best.Side);
}

// The search ties the thumb's joints to one curl and, closing a fist, aims the tip at a finger that may itself lie off
// the item. Last, each joint and the root's side move on their own, a few degrees at a time, wherever that brings the
// segments, the tip most of all, onto the item or the fingers without sinking in.
void ThumbCurl::Polish() {
    std::array<float, PolishedAngles> angles{_best.Flex[0], _best.Flex[1], _best.Flex[2], _best.Side};
    float cost = Resting(angles);
    const auto tryStep = [&](std::size_t which, float step) {
        std::array<float, PolishedAngles> trial = angles;
        trial[which] = Clamp(trial[which] + step, LowOf(which), HighOf(which));
        if (trial[which] == angles[which]) return false;
        const float trialCost = Resting(trial);
        if (!(trialCost < cost - 1e-7f)) return false;
        angles = trial;
        cost = trialCost;
        return true;
    };
    for (const float step : PolishSteps) {
        bool improved = true;
        for (int pass = 0; pass < PolishPasses && improved; ++pass) {
            improved = false;
            for (std::size_t which = 0; which < PolishedAngles; ++which)
                improved = tryStep(which, -step) || tryStep(which, step) || improved;
        }
    }
    _best = {{angles[0], angles[1], angles[2]}, angles[3]};
    _pose.SetFinger(Finger::Thumb, _best.Flex, _best.Side);
}

void ThumbCurl::Finish() {
    _pose.SetFinger(Finger::Thumb, _best.Flex, _best.Side);
    SettleTip();
    Polish();
}

float ThumbCurl::RestingOf(const FingerAngles& angles) {
    return Resting({angles.Flex[0], angles.Flex[1], angles.Flex[2], angles.Side});
}

float ThumbCurl::LowOf(std::size_t which) const {
    return which < Phalanx::Count ? HandRig::ThumbMin[which] : _root.Side - PolishSideRange;
}

float ThumbCurl::HighOf(std::size_t which) const {
    return which < Phalanx::Count ? HandRig::ThumbMax[which] : _root.Side + PolishSideRange;
}

float ThumbCurl::Resting(const std::array<float, PolishedAngles>& angles) {
    _pose.SetFinger(Finger::Thumb, {angles[0], angles[1], angles[2]}, angles[3]);
    const float root = _gauge.RootClearance();
    const float middle = SegContact(_pose, _target, RootJoint + 1) - Stop;
    const float tip = SegContact(_pose, _target, TipJoint) - Stop;
    const float penetration = Max(0.0f, -RootAllowance - root) + Max(0.0f, -Tol - middle) + Max(0.0f, -Tol - tip);
    const float resting = _gauge.TipRest() - Stop;
    const float gaps = RootGapCost * Max(0.0f, root) + Max(0.0f, middle) + TipGapCost * Max(0.0f, resting);
    const float strain = (Square(angles[0] - _root.Flex) + Square(angles[3] - _root.Side)) / Square(_root.Range);
    return PenetrationCost * penetration + gaps + StrainCost * strain;
}

FingerFlex ThumbCurl::ThumbCurve(float rootFlex, float curl) const {
    const float middle = _hold.Mode == ThumbMode::Along ? Lerp(2.0f, 18.0f, curl) : Lerp(6.0f, 56.0f, curl);
    return {rootFlex, middle, TipShare * middle};
}

float ThumbCurl::TouchingCurl(float rootFlex, float side) {
    const auto contact = [&](float curl) {
        _pose.SetFinger(Finger::Thumb, ThumbCurve(rootFlex, curl), side);
        return FingerNear(_pose, _target, Finger::Thumb, Phalanx::Intermediate);
    };
    if (contact(0.0f) <= 0.0f) return 0.0f;
    for (float curl = CurlStep; curl <= 1.0001f; curl += CurlStep) {
        if (contact(curl) <= 0.0f) return Closing::Between(contact, curl - CurlStep, curl);
    }
    return FreeCurl;
}

float ThumbCurl::Cost(const FingerAngles& angles) {
    _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
    // The root is the soft ball of the thumb: it keeps no gap, and may sink in twice as far.
    const float root = _gauge.RootClearance();
    const float middle = SegContact(_pose, _target, RootJoint + 1) - Stop;
    const float tip = SegContact(_pose, _target, TipJoint) - Stop;

    const float penetration = Max(0.0f, -RootAllowance - root) + Max(0.0f, -Tol - middle) + Max(0.0f, -Tol - tip);
    const float gaps =
        RootGapCost * Max(0.0f, root) + Max(0.0f, middle) + TipGapCost * Max(0.0f, _gauge.TipRest() - Stop);
    const float strain =
        (Square(angles.Flex[Phalanx::Proximal] - _root.Flex) + Square(angles.Side - _root.Side)) / Square(_root.Range);
    const float openness = _fist ? Vector3::Distance(_pose.B(TipJoint), _fistGoal) : 0.0f;
    return PenetrationCost * penetration + gaps + StrainCost * strain + OpenFistCost * openness;
}

}  // namespace OstrelKethra::Client::HandContact
