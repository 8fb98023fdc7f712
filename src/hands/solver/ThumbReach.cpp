#include "hands/solver/ThumbReach.h"

#include <array>
#include <cmath>
#include <utility>

namespace OstrelKethra::Client::HandContact {
namespace {

// Of the reach step, the steps that a coarse fit is refined by. A thumb laid along a haft takes them all: where it lies
// along a machete's, its tip reaches just over the end of the haft with the root's flex and the tip's at their limits,
// and a degree of the root's side moves the tip 1.3 mm.
constexpr std::array RefineShares{0.5f, 0.25f, 0.125f, 0.0625f};
constexpr std::size_t PlainRefineSteps = 2;
// Degrees that a segment of a thumb that does not squeeze closes on by, from where it first reads as touching, until it
// meets what it closes on. Left at the end of the first reach step that read within the touching band, a segment
// closed a whole step further or not as the hand moved a hair, and eased from one answer to the next the first-person
// bow hand's thumb stood 3.3 mm off the grip, where it now keeps within 2.2 mm. A squeezing thumb closes on no further:
// closed on, the body's heavy axe's second thumb stood up to 7.2 mm off partway between answers, where it keeps
// within 1.7 mm.
constexpr float MeetingStep = 2.0f;
// Degrees short of the cone's edge that a thumb laid along its item is held to: turned to the edge itself with its
// root straight, rounding read its spread a hair beyond it.
constexpr float ConeRounding = 0.05f;
// Metres that each degree a second hand's lying thumb's root turns away from the wrapping thumb's ease counts as, when
// its fits are weighed against each other. Round a haft those fits lie far apart and near-equal: round the spear's
// shaft a body's second thumb took roots turned 40-70 degrees apart at places of the hand half a millimetre apart, by
// which came a few tenths of a millimetre nearer lying down, and eased from one to the next as the hand moved, its tip
// stood up to 5.6 mm off the shaft partway. Charged 0.2 mm a degree, it still stood 3.03 mm off at one of those eases;
// charged 0.25 mm, the chainsaw's front-handle thumb lost its room to spare at a place of its sway.
constexpr float TurnCost = 0.00022f;
// Metres further from holding beyond which a fit is never taken for its root's turn: charged without a bound, the iron
// spear's second thumb took a fit whose tip stood 3.6 mm off its shaft, where the one it took before touched. Within
// 2 mm, one ease of the spear's second thumb read 3.0 mm.
constexpr float TurnLeeway = 0.003f;

// Degrees that the root is turned from `ease`, its flex and spread together.
float TurnFrom(const ThumbRoot& ease, const LaidFit& fit) {
    return std::hypot(fit.Angles.Flex[Phalanx::Proximal] - ease.Flex, fit.Angles.Side - ease.Side);
}

}  // namespace

// By the tip's rest alone: refined so that the gaps were traded too, a body's thumb round the pickaxe's haft crept
// under the index's tip, which closed onto it 4.6 mm off the haft.
LaidFit ThumbReach::Refine(LaidFit best) {
    for (const float share : std::span(RefineShares).first(_hold.LiesDown ? RefineShares.size() : PlainRefineSteps)) {
        const float step = ReachStep * share;
        const FingerAngles centre = best.Angles;
        for (const float flexStep : {-step, 0.0f, step}) {
            for (const float sideStep : {-step, 0.0f, step}) {
                if (flexStep == 0.0f && sideStep == 0.0f) continue;
                const LaidFit laid = Laid(centre.Flex[Phalanx::Proximal] + flexStep, centre.Side + sideStep);
                if (laid.Misfit < best.Misfit) best = laid;
            }
        }
    }
    return best;
}

LaidFit ThumbReach::Laid(float rootFlex, float side) {
    const FingerAngles laid = LaySegments(Clamp(rootFlex, HandRig::ThumbMin[0], HandRig::ThumbMax[0]), Spread(side));
    return Judged(laid);
}

LaidFit ThumbReach::Judged(const FingerAngles& angles) {
    const float misfit = _gauge.Misfit(angles);
    if (!_hold.LiesDown) return {angles, misfit, 0.0f, 0.0f};
    return {angles, misfit, _gauge.Gaps(), _gauge.StandingGap()};
}

// A thumb laid along its item keeps within its cone, but for a gun's first hand: the cupping hand's fingers close round
// that one, and which way a cupping ring finger closes turns on a tenth of a millimetre of where they meet it. With the
// first thumb held within the cone as well, the first-person flare gun's second ring closed with its tip straighter and
// stood 3.3-10.8 mm off the gun in 4 of 8 plays of the finger check. A wrapping thumb may still leave the cone: kept
// within, the third-person crossbow's first hand held beyond the limits wherever it came to rest, by up to 10 mm.
float ThumbReach::Spread(float side) const {
    constexpr float Widest = MostRootSide - ConeRounding;
    return _hold.Mode == ThumbMode::Along && !_hold.BesideTrigger ? Clamp(side, -Widest, Widest) : side;
}

// With the root set, the middle joint closes until the rest of the thumb touches, then the tip until it does.
FingerAngles ThumbReach::LaySegments(float rootFlex, float side) {
    FingerFlex flex{rootFlex, 0.0f, 0.0f};
    for (int phalanx = Phalanx::Intermediate; phalanx < Phalanx::Count; ++phalanx)
        flex[phalanx] = Closed(flex, side, phalanx);
    return {flex, side};
}

float ThumbReach::Closed(FingerFlex flex, float side, int phalanx) {
    const auto contact = [&](float angle) {
        flex[phalanx] = angle;
        _pose.SetFinger(Finger::Thumb, flex, side);
        return FingerNear(_pose, _target, Finger::Thumb, phalanx);
    };
    const float high = HandRig::ThumbMax[phalanx];
    const float touching = Closing::CloseBy(contact, {0.0f, 0.0f, high, ReachStep});
    if (_hold.Squeezes) return touching;
    return Closing::CloseOntoContact(contact, touching, {touching, touching, high, MeetingStep});
}

void ThumbReach::KeepAmongBest(std::span<LaidFit> best, LaidFit fit) const {
    for (LaidFit& kept : best) {
        if (Prefers(fit, kept)) std::swap(kept, fit);
    }
}

// How far a fit is from holding as it should, and for a second hand's thumb that lies along its item, how far its root
// turns from where a wrapping thumb is at ease, so that of fits that hold nearly alike it keeps to the one shape as the
// hand moves.
float ThumbReach::Ranked(const LaidFit& fit) const {
    return fit.Off() + TurnCharge(fit);
}

// Whether `fit` is taken over `other`. Of two that rest, a thumb that keeps near its ease takes the one whose root
// turns least from there. Else by the turn's charge where they lie within the leeway of each other, else by how far
// each is from holding.
bool ThumbReach::Prefers(const LaidFit& fit, const LaidFit& other) const {
    if (KeepsNearTheEase() && fit.Rests() && other.Rests()) return TurnFromEase(fit) < TurnFromEase(other);
    if (fit.Off() + TurnLeeway < other.Off()) return true;
    if (other.Off() + TurnLeeway < fit.Off()) return false;
    return Ranked(fit) < Ranked(other);
}

// Taken by the tip's gap, a few tenths of a millimetre apart among fits that all rest, the first-person machine gun's
// second thumb took roots spread from 50 degrees one way to 40 the other at places of the hand half a millimetre apart,
// and eased from one to the next its tip stood up to 12.9 mm off the gun; so did the bow hand's, 9.3 mm off. A
// squeezing fist's thumb keeps to its tip's gap: its root at its least flex, the middle curled round over the fingers,
// lies far from the ease, and kept near it, the first-person spear's thumb swung between roots 20-50 degrees apart, its
// tip 7.6 mm off partway. A gun's fist keeps near its ease only where asked to.
bool ThumbReach::KeepsNearTheEase() const {
    return !_hold.LiesDown && !_hold.Squeezes && (!_hold.ClosesAFist() || _nearTheEase);
}

// A thumb wrapping its item without a squeeze where it does not lie along it: a gun's fist, closing over the fingers
// beside the trigger, or a thumb that wraps round beside the fingers.
bool ThumbReach::WeighsTheEase() const {
    return !_hold.LiesDown && !_hold.Squeezes && _hold.Mode == ThumbMode::Wrap;
}

// A lying thumb is charged for its turn from where a wrapping one is at ease, whether or not it closes a fist.
float ThumbReach::TurnCharge(const LaidFit& fit) const {
    if (!_hold.LiesDown || !_hold.SecondHand) return 0.0f;
    return TurnCost * TurnFrom(WrapRoot, fit);
}

float ThumbReach::TurnFromEase(const LaidFit& fit) const {
    return TurnFrom(EaseOf(_hold), fit);
}

}  // namespace OstrelKethra::Client::HandContact
