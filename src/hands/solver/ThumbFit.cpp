// The thumb's root turns two ways, so it is searched over a grid, with the rest of the thumb curled to touch at each
// point.
#include <array>
#include <span>

#include "hands/solver/Closing.h"
#include "hands/solver/FingerFit.h"
#include "hands/solver/FingerFlesh.h"
#include "hands/solver/ThumbBalance.h"
#include "hands/solver/ThumbCurl.h"
#include "hands/solver/ThumbGauge.h"
#include "hands/solver/ThumbLying.h"
#include "hands/solver/ThumbReach.h"
#include "hands/solver/ThumbShape.h"

namespace OstrelKethra::Client::HandContact {
namespace {

using Closing::Tol;

constexpr std::size_t RefinedRests = 3;
constexpr int RootChecks = 2;  // Of a choice on the item's exact surface.

ThumbHold HoldOf(const GripRequest& request, std::size_t otherHand) {
    return {.Mode = request.Thumb,
            .Squeezes = request.Squeeze > 0.0f,
            .BesideTrigger = request.Index != IndexMode::Wrap,
            .SecondHand = otherHand > 0,
            .LiesDown = (request.CurlsTips || request.LaysThumb) && request.Thumb == ThumbMode::Wrap};
}

class ThumbSearch {
public:
    ThumbSearch(HandPose& pose, GripTarget& target, const GripRequest& request, std::size_t otherHand)
        : _pose(pose),
          _target(target),
          _hold(HoldOf(request, otherHand)),
          _flesh(std::span(target.Capsules).subspan(otherHand)),
          _gauge(pose, target,
                 request.Thumb == ThumbMode::Along ? std::span(target.Capsules).first(otherHand)
                                                   : std::span<const GripCapsule>()),
          _curl(pose, target, request, _hold, _gauge, _flesh),
          _reach(pose, target, _hold, _gauge),
          _lying(_gauge, _reach),
          _balance(pose, target, _gauge, _reach) {}

    // Only a thumb laid along its grip is checked: checked so, a fist's thumb closed over a machete's fingers left its
    // tip 3.0 mm off them.
    FingerAngles Run() {
        const FingerAngles searched = _curl.Search();
        const FingerAngles found = ReachRest(searched, _curl.Searched());
        return _hold.Mode == ThumbMode::Along ? CheckRoot(found) : found;
    }

private:
    // The quick distances round off the item's thin edges, and there the ball of the thumb can lie 2 mm deeper than
    // they read: the first-person pistol's and flare gun's roots sank 3.3 and 3.8 mm in where the quick reading said
    // 1.4. So the choice is read again on the exact surface, which is too dear to search on. Where its root sinks in
    // further than it may, every later root reading is made deeper by what the quick one missed there, and the choice
    // is polished again from where it lies. The new fit is kept only where neither its root nor its tip then lies as
    // far from where it should: held out of the item, a pistol's root left its tip 3.6 mm off.
    FingerAngles CheckRoot(FingerAngles chosen) {
        CheckedFit fit = Check(chosen);
        for (int check = 0; check < RootChecks && fit.Sunk() > 0.0f; ++check) {
            _gauge.AllowForRootMissed(fit.Exact - fit.Quick);
            const FingerAngles again = Repolish(chosen);
            const CheckedFit againFit = Check(again);
            if (!(againFit.Misfit() < fit.Misfit())) break;
            chosen = again;
            fit = againFit;
        }
        return _gauge.Pose(chosen);
    }

    struct CheckedFit {
        float Quick = 0.0f;  // The root's clearance as the search reads it, uncorrected.
        float Exact = 0.0f;  // And as it is.
        float TipOff = 0.0f;

        float Sunk() const { return Max(0.0f, -RootAllowance - Exact); }
        float Misfit() const { return Max(Sunk(), TipOff); }
    };

    // Among the fingers as a thumb laid along the item finds them, as its fit was chosen among them.
    CheckedFit Check(const FingerAngles& angles) {
        _flesh.Lay(_hold.GirthWhenLaid());
        _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
        return {SegContact(_pose, _target, RootJoint), SegContactExact(_pose, _target, RootJoint),
                Max(0.0f, _gauge.TipRest() - Stop)};
    }

    // As the search ended, from the angles given, the fingers giving only as they do under a laid thumb: polished with
    // the give of a fist's fingers, the first-person rifle's thumb sank 4 mm into them.
    FingerAngles Repolish(const FingerAngles& from) {
        const Girth laid = _hold.GirthWhenLaid();
        return ReachRest(_curl.Polished(from, laid), laid);
    }

    // A thumb that wraps without a squeeze is weighed against its ease (below). Any other thumb keeps the search's fit
    // where that rests. The search may leave the tip off everything it could rest on, as where the ball of the thumb
    // stops the curl early. The root is then swept through its whole reach, each segment beyond it closing until it
    // rests, and the fit whose tip lies closest, without sinking in, is kept. Where even that sinks in deep, a thumb
    // laid along the item may rest its tip on the other hand's fingers as well: a cupping hand's thumb that swung out
    // until its tip lay on the gun sank the ball of the thumb up to 4 mm into the first hand's little finger. It takes
    // that rest only where it sinks in there no further than a touch: let rest there wherever it cupped, the handguns'
    // thumbs found second rests far from their first and swung between the two through the gun, and a pistol's traded
    // its depth for a tip 5 mm off; let rest there only where it sank in nowhere, the first-person pipe shotgun's
    // cupping thumb kept its own fit where the rest there sank a tenth of a millimetre too deep, its root swung out 45
    // degrees and the ball of the thumb 6.8 mm in the gun. Swept so, a fist's thumb no longer closes over the fingers
    // but lies on whatever it meets, and the fingers keep their whole girth: given their give, the first-person rifle's
    // and the third-person crossbow's first thumbs lay up to 4.5 and 6.0 mm in them. A hand that squeezes its item
    // still presses its thumb on them: laid on them at their whole girth, the first-person tools' thumb tips stood
    // 4-9 mm off their handles round where the hand rests. Whether the search's fit rests is read among the fingers
    // as the search found them, `searchedAt`.
    FingerAngles ReachRest(const FingerAngles& found, Girth searchedAt) {
        const LaidFit asSearched = JudgedAt(found, searchedAt);
        if (_reach.WeighsTheEase()) return NearerTheEase(found, asSearched);
        if (asSearched.Rests()) return LieDown(asSearched);
        const LaidFit own = Sweep(found);
        if (!_gauge.HasOtherHand() || !_gauge.SinksDeep(own.Angles)) return _gauge.Pose(own.Angles);
        _gauge.LetRestOnOtherHand();
        const LaidFit amongOther = Sweep(found);
        const bool restsThere = _gauge.Depth(amongOther.Angles) <= Tol && amongOther.Misfit < _gauge.Misfit(own.Angles);
        return _gauge.Pose(restsThere ? amongOther.Angles : own.Angles);
    }

    // From where the search left it, with how far that is from resting. The coarse steps can pass over a narrow rest:
    // a millimetre along the crossbow's grip, the third-person thumb's best coarse fit led off to a tip 9 mm off where
    // the next best led to one that touched. So a gun's first thumb refines the few best, and so does one that should
    // lie along a haft, which keeps the fits that lie along it best: judged by its tip alone, a body's thumb round the
    // machete's haft stood up off it reaching for the fingers, its root and middle 10 mm off, wherever that tip came
    // nearer resting than the lying one's: at 21 of the 75 places half a millimetre apart round where the hand rests,
    // and at 78 of the 196 a tenth of a millimetre apart. Any other keeps to the best: refining three, a body's thumb
    // round a blast charge found a rest whose tip the drawn skin showed 3.6 mm off.
    //
    // The sweep and its start are read among the fingers as a thumb laid on whatever it meets finds them.
    LaidFit Sweep(const FingerAngles& from) {
        const LaidFit found = JudgedAt(from, _hold.GirthWhenLaid());
        std::array<LaidFit, RefinedRests> coarse{};
        coarse[0] = found;
        LaidFit lying = found;
        std::array<LaidFit, CoarseFits> every{};
        std::size_t count = 0;
        _reach.EachCoarseFit([&](const LaidFit& laid) {
            _reach.KeepAmongBest(coarse, laid);
            if (laid.LiesCloserThan(lying)) lying = laid;
            every.at(count++) = laid;
        });
        LaidFit best = coarse[0];
        for (const LaidFit& start : std::span(coarse).first(_hold.BesideTrigger || _hold.LiesDown ? RefinedRests : 1)) {
            if (start.Misfit == Infinity) continue;
            const LaidFit refined = _reach.Refine(start);
            if (_reach.Prefers(refined, best)) best = refined;
        }
        const bool liesDown = _hold.LiesDown && lying.Rests() && lying.LiesCloserThan(best) &&
                              _reach.Prefers(lying, best) && _gauge.RestsExactly(lying.Angles);
        if (_hold.Mode == ThumbMode::Along && !_hold.BesideTrigger && !best.Rests())
            best = _balance.Balanced(_balance.NearestExactly(best, std::span(every).first(count)));
        const LaidFit& chosen = liesDown ? lying : best;
        if (_hold.LiesDown && _hold.Squeezes && !chosen.Rests()) return _balance.Balanced(chosen);
        if (!_hold.LiesDown || !chosen.Rests() || !(chosen.Standing > StandingOff)) return chosen;
        return _lying.LaidAlong(chosen);
    }

    // A thumb that wraps without a squeeze, where it does not lie along its item, takes of the fits that rest the one
    // whose root turns least from its ease, even where the search's own fit rests too. Left to the search's fit
    // wherever that rested, the first-person machine gun's second thumb, eased from one answer to the next, stood its
    // tip up to 6.1 mm off the gun, where it now keeps within 1.4. A gun's fist, whose search closes its tip over the
    // fingers, is otherwise swept for the fit nearest holding: left to the two, the first-person assault rifle's thumb
    // rested at some places round where the hand rests with its root spread 25-28 degrees one way and its middle nearly
    // straight, and half a millimetre on took a fit spread 32-40 degrees the other way with its middle bent 34-55;
    // eased from one to the next, its tip stood up to 9.0 mm off the gun, and the machine gun's 9.5. The fit nearest
    // the ease is read again on the exact surface, which the quick distances round off, and is kept only where neither
    // the thumb nor its ball lies deeper in the item there than in the plainer choice: taken on the quick distances
    // alone, the first-person rifle's thumb rested its middle 3.0 mm in the gun, where it had lain 0.7 mm in. It costs
    // the first-person SMG's thumb some of its room: eased between neighbouring places, its tip stands up to 2.7 mm
    // off, where the search's own fit kept within 2.0. Both sweeps judge the search's fit among the fingers at their
    // whole girth, as they judge their own: judged with the give of the fingers it closed over, the third-person
    // rifle's first thumb, resting nowhere, kept that fit at some places with its tip up to 3.9 mm off the gun, and
    // took a swept one lying along the grip half a millimetre on; eased between the two, its tip stood up to 9.0 mm
    // off, where it now stands up to 3.2.
    FingerAngles NearerTheEase(const FingerAngles& found, const LaidFit& asSearched) {
        const LaidFit plain = asSearched.Rests() ? asSearched : Sweep(found);
        if (!asSearched.Rests() && _reach.KeepsNearTheEase()) return _gauge.Pose(plain.Angles);
        _reach.KeepNearTheEase(true);
        const LaidFit nearest = Sweep(found);
        _reach.KeepNearTheEase(false);
        const bool noDeeper = nearest.Rests() && _gauge.ExactDepth(nearest.Angles) <= _gauge.ExactDepth(plain.Angles);
        return _gauge.Pose(noDeeper ? nearest.Angles : plain.Angles);
    }

    // A thumb whose tip rests may still stand off what it holds at its root and middle, as a fist's does whose tip
    // reaches over a thick haft for the fingers: round the pickaxe's, the search's own choice left them 4.5 and 12.8 mm
    // off at some of the places where the body's hand sways. It lies down instead where a fit of its whole reach rests
    // as well.
    FingerAngles LieDown(const LaidFit& resting) {
        if (!_hold.LiesDown || !(resting.Standing > StandingOff)) return _gauge.Pose(resting.Angles);
        _flesh.Lay(_hold.GirthWhenLaid());
        return _gauge.Pose(_lying.LaidAlong(resting).Angles);
    }

    LaidFit JudgedAt(const FingerAngles& angles, Girth girth) {
        _flesh.Lay(girth);
        return _reach.Judged(angles);
    }

    HandPose& _pose;
    const GripTarget& _target;
    const ThumbHold _hold;
    FingerFlesh _flesh;
    ThumbGauge _gauge;
    ThumbCurl _curl;
    ThumbReach _reach;
    ThumbLying _lying;
    ThumbBalance _balance;
};

}  // namespace

FingerAngles FitThumb(HandPose& pose, GripTarget& target, const GripRequest& request, std::size_t otherHand) {
    return ThumbSearch(pose, target, request, otherHand).Run();
}

}  // namespace OstrelKethra::Client::HandContact
