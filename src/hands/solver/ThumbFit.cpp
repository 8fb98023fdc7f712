// The thumb's root turns two ways, so it is searched over a grid, with the rest of the thumb curled to touch at each
// point.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "hands/solver/Closing.h"
#include "hands/solver/FingerFit.h"
#include "hands/solver/OwnSegments.h"
#include "hands/surface/DistanceLattice.h"

namespace OstrelKethra::Client::HandContact {
namespace {

using Closing::Tol;

constexpr int RootJoint = HandRig::Id(Finger::Thumb, Phalanx::Proximal);
constexpr int TipJoint = HandRig::Id(Finger::Thumb, Phalanx::Distal);
constexpr std::size_t FingerSegments = RootJoint;

// Where the root is most at ease, and how far from there it is searched.
struct ThumbRoot {
    float Flex = 0.0f;
    float Side = 0.0f;
    float Range = 0.0f;
};

constexpr ThumbRoot AlongRoot{12.0f, 0.0f, 14.0f};
constexpr ThumbRoot WrapRoot{30.0f, 22.0f, 16.0f};
constexpr ThumbRoot FistRoot{30.0f, 32.0f, 16.0f};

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
constexpr std::size_t PolishedAngles = 4;  // The three flexes and the root's side.
constexpr std::array PolishSteps{8.0f, 4.0f, 2.0f, 1.0f};
constexpr int PolishPasses = 8;
constexpr float PolishSideRange = 30.0f;
constexpr float RestRange = 0.03f;
constexpr float TipLeeway = 0.001f;
constexpr float ReachStep = 10.0f;
// Of the reach step, the steps that a coarse fit is refined by. A thumb laid along a haft takes them all: where it lies
// along a machete's, its tip reaches just over the end of the haft with the root's flex and the tip's at their limits,
// and a degree of the root's side moves the tip 1.3 mm.
constexpr std::array RefineShares{0.5f, 0.25f, 0.125f, 0.0625f};
constexpr std::size_t PlainRefineSteps = 2;
constexpr float ReachMargin = 10.0f;   // Degrees short of the root's limit, where the thumb folds into the palm.
constexpr float MostRootSide = 45.0f;  // Either way; further, the thumb leaves its cone.
// Degrees short of the cone's edge that a thumb laid along its item is held to: turned to the edge itself with its
// root straight, rounding read its spread a hair beyond it.
constexpr float ConeRounding = 0.05f;
// The fits of the root's whole reach, each its flex and spread a step of the reach apart.
constexpr std::size_t CoarseFits =
    static_cast<std::size_t>((HandRig::ThumbMax[0] - ReachMargin - HandRig::ThumbMin[0]) / ReachStep + 1.0f) *
    static_cast<std::size_t>(2.0f * MostRootSide / ReachStep + 1.0f);
constexpr float DepthWeight = 3.0f;
// Metres that a resting thumb's root or middle may stand off what it holds before it looks for a fit lying closer
// along its length.
constexpr float StandingOff = 0.0015f;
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
// Degrees of the root's flex and spread that a thumb lying down turns by, finer and finer, and how many steps of each.
constexpr std::array LieDownSteps{ReachStep / 2.0f, ReachStep / 4.0f, ReachStep / 8.0f};
constexpr int LieDownPasses = 4;
// How much deeper than the search lets it a lying fit may sink in on the exact surface, which the quick distances read
// a little off.
constexpr float ExactLeeway = Tol;
constexpr std::size_t RefinedRests = 3;
// Of the coarse fits of a thumb laid along its item that rests nowhere, how many of those nearest resting by the quick
// distances are judged again on the exact surface.
constexpr std::size_t ExactlyJudged = 12;
// Degrees of the middle's flex and the root's spread that a squeezing thumb left off its haft moves by, and how many
// moves of each size it makes at most.
constexpr std::array BalanceSteps{ReachStep / 4.0f, ReachStep / 8.0f};
constexpr int BalanceMoves = 12;
// How much deeper than it may a thumb resting on the item and its own fingers alone sinks in before it tries the other
// hand's fingers as well.
constexpr float DeepOnItsOwn = 2.0f * Tol;
constexpr float RootAllowance = 2.0f * Tol;  // The ball of the thumb is soft: it may sink in twice as far.
constexpr int RootChecks = 2;                // Of a choice on the item's exact surface.

// Per metre, except the last.
constexpr float PenetrationCost = 200.0f;
constexpr float RootGapCost = 0.3f;
constexpr float TipGapCost = 2.0f;
constexpr float OpenFistCost = 2.0f;
constexpr float StrainCost = 0.002f;

// The hand's own fingers among the target's capsules, at their whole girth or with the give of their flesh.
class FingerFlesh {
public:
    explicit FingerFlesh(std::span<GripCapsule> fingers) : _fingers(fingers) {
        if (fingers.size() > _whole.size()) throw std::invalid_argument("more finger segments than a hand has");
        for (std::size_t i = 0; i < fingers.size(); ++i) _whole[i] = fingers[i].Radius;
    }

    void Give(bool gives) {
        for (std::size_t i = 0; i < _fingers.size(); ++i)
            _fingers[i].Radius = gives ? Max(0.0f, _whole[i] - FingerGive) : _whole[i];
    }

private:
    std::span<GripCapsule> _fingers;
    std::array<float, FingerSegments> _whole{};
};

class ThumbSearch {
public:
    ThumbSearch(HandPose& pose, GripTarget& target, const GripRequest& request, std::size_t otherHand)
        : _pose(pose),
          _target(target),
          _otherHand(request.Thumb == ThumbMode::Along ? std::span(target.Capsules).first(otherHand)
                                                       : std::span<const GripCapsule>()),
          _flesh(std::span(target.Capsules).subspan(otherHand)),
          _mode(request.Thumb),
          _squeezes(request.Squeeze > 0.0f),
          _fist(ClosesAFist(request)),
          _besideTrigger(request.Index != IndexMode::Wrap),
          _secondHand(otherHand > 0),
          _liesDown((request.CurlsTips || request.LaysThumb) && request.Thumb == ThumbMode::Wrap),
          _root(_fist                      ? FistRoot
                : _mode == ThumbMode::Wrap ? WrapRoot
                                           : AlongRoot) {
        const int topFinger = request.Index == IndexMode::Wrap ? Finger::Index : Finger::Middle;
        const int covered = HandRig::Id(topFinger, Phalanx::Intermediate);
        _fistGoal = Vector3::Lerp(pose.A(covered), pose.B(covered), 0.5f);
        _flesh.Give(PressesOnTheFingers());
    }

    // Only a thumb laid along its grip is checked: checked so, a fist's thumb closed over a machete's fingers left its
    // tip 3.0 mm off them.
    FingerAngles Run() {
        const FingerAngles found = ReachRest(Search());
        return _mode == ThumbMode::Along ? CheckRoot(found) : found;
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
            _rootMissed = Min(_rootMissed, fit.Exact - fit.Quick);
            const FingerAngles again = Repolish(chosen);
            const CheckedFit againFit = Check(again);
            if (!(againFit.Misfit() < fit.Misfit())) break;
            chosen = again;
            fit = againFit;
        }
        return Pose(chosen);
    }

    struct CheckedFit {
        float Quick = 0.0f;  // The root's clearance as the search reads it, uncorrected.
        float Exact = 0.0f;  // And as it is.
        float TipOff = 0.0f;

        float Sunk() const { return Max(0.0f, -RootAllowance - Exact); }
        float Misfit() const { return Max(Sunk(), TipOff); }
    };

    // Among the fingers as the fit was chosen among.
    CheckedFit Check(const FingerAngles& angles) {
        _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
        return {SegContact(_pose, _target, RootJoint), SegContactExact(_pose, _target, RootJoint),
                Max(0.0f, TipRest() - Stop)};
    }

    // As the search ended, from the angles given, the fingers giving only as they do under a laid thumb: polished with
    // the give of a fist's fingers, the first-person rifle's thumb sank 4 mm into them.
    FingerAngles Repolish(const FingerAngles& from) {
        _flesh.Give(PressesWhenLaid());
        _best = from;
        _pose.SetFinger(Finger::Thumb, _best.Flex, _best.Side);
        Polish();
        return ReachRest(_best);
    }

    // What the search reads the root's clearance as.
    float RootClearance() const { return SegContact(_pose, _target, RootJoint) + _rootMissed; }

    FingerAngles Search() {
        _fist ? SearchFist() : SearchDisc();
        Finish();
        if (!_fist) return _best;

        // A thumb closing a fist may find no finger within its reach; it then does better to lie on the item as an
        // open wrap does.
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

    // Everything after is judged among the fingers as the thumb then lies on them.
    void LieAsAFist(bool fist) {
        _fist = fist;
        _root = fist ? FistRoot : WrapRoot;
        _flesh.Give(PressesOnTheFingers());
    }

    bool PressesOnTheFingers() const { return _fist || PressesWhenLaid(); }
    // Laid on whatever it meets after the search, a fist's thumb no longer presses.
    bool PressesWhenLaid() const { return _squeezes || _mode == ThumbMode::Along; }

    // The search above may leave the tip off everything it could rest on, as where the ball of the thumb stops the
    // curl early. The root is then swept through its whole reach, each segment beyond it closing until it rests, and
    // the fit whose tip lies closest, without sinking in, is kept. Where even that sinks in deep, a thumb laid along
    // the item may rest its tip on the other hand's fingers as well: a cupping hand's thumb that swung out until its
    // tip lay on the gun sank the ball of the thumb up to 4 mm into the first hand's little finger. It takes that rest
    // only where it sinks in nowhere there: let rest there wherever it cupped, the handguns' thumbs found second rests
    // far from their first and swung between the two through the gun, and a pistol's traded its depth for a tip 5 mm
    // off. Swept so, a fist's thumb no longer closes over the fingers but lies on whatever it meets, and the fingers
    // keep their whole girth: given their give, the first-person rifle's and the third-person crossbow's first thumbs
    // lay up to 4.5 and 6.0 mm in them. A hand that squeezes its item still presses its thumb on them: laid on them at
    // their whole girth, the first-person tools' thumb tips stood 4-9 mm off their handles round where the hand rests.
    FingerAngles ReachRest(const FingerAngles& found) {
        const LaidFit judged = Judged(found);
        const float foundMisfit = judged.Misfit;
        if (foundMisfit <= Tol) return LieDown(judged);
        _flesh.Give(PressesWhenLaid());
        const LaidFit own = Sweep(judged);
        if (_otherHand.empty() || !SinksDeep(own.Angles)) return Pose(own.Angles);
        _mayRestOnOtherHand = true;
        const LaidFit amongOther = Sweep(Judged(found));
        const bool restsThere = Depth(amongOther.Angles) == 0.0f && amongOther.Misfit < Misfit(own.Angles);
        return Pose(restsThere ? amongOther.Angles : own.Angles);
    }

    struct LaidFit {
        FingerAngles Angles;
        float Misfit = Infinity;
        float Gaps = Infinity;      // Of the root and the middle, weighed as the search weighs them.
        float Standing = Infinity;  // The wider gap of the root and the middle, of a thumb that should lie down.

        bool Rests() const { return Misfit <= Tol; }
        // How far the thumb is from holding as it should: one that should lie down, along its whole length.
        float Off() const { return Max(Misfit, Standing); }
        // Of two that rest, the one with the smaller gaps; else the one nearer resting.
        bool LiesCloserThan(const LaidFit& other) const {
            if (Rests() != other.Rests()) return Rests();
            return Rests() ? Gaps < other.Gaps : Misfit < other.Misfit;
        }
    };

    // From where the search left it, with how far that is from resting. The coarse steps can pass over a narrow rest:
    // a millimetre along the crossbow's grip, the third-person thumb's best coarse fit led off to a tip 9 mm off where
    // the next best led to one that touched. So a gun's first thumb refines the few best, and so does one that should
    // lie along a haft, which keeps the fits that lie along it best: judged by its tip alone, a body's thumb round the
    // machete's haft stood up off it reaching for the fingers, its root and middle 10 mm off, wherever that tip came
    // nearer resting than the lying one's: at 21 of the 75 places half a millimetre apart round where the hand rests,
    // and at 78 of the 196 a tenth of a millimetre apart. Any other keeps to the best: refining three, a body's thumb
    // round a blast charge found a rest whose tip the drawn skin showed 3.6 mm off.
    LaidFit Sweep(const LaidFit& found) {
        std::array<LaidFit, RefinedRests> coarse{};
        coarse[0] = found;
        LaidFit lying = found;
        std::array<LaidFit, CoarseFits> every{};
        std::size_t count = 0;
        EachCoarseFit([&](const LaidFit& laid) {
            KeepAmongBest(coarse, laid);
            if (laid.LiesCloserThan(lying)) lying = laid;
            every.at(count++) = laid;
        });
        LaidFit best = coarse[0];
        for (const LaidFit& start : std::span(coarse).first(_besideTrigger || _liesDown ? RefinedRests : 1)) {
            if (start.Misfit == Infinity) continue;
            const LaidFit refined = Refine(start);
            if (Prefers(refined, best)) best = refined;
        }
        const bool liesDown = _liesDown && lying.Rests() && lying.LiesCloserThan(best) && Prefers(lying, best) &&
                              RestsExactly(lying.Angles);
        if (_mode == ThumbMode::Along && !_besideTrigger && !best.Rests())
            best = Balanced(NearestExactly(best, std::span(every).first(count)));
        const LaidFit& chosen = liesDown ? lying : best;
        if (_liesDown && _squeezes && !chosen.Rests()) return Balanced(chosen);
        if (!_liesDown || !chosen.Rests() || !(chosen.Standing > StandingOff)) return chosen;
        return LaidAlong(chosen);
    }

    // Where no fit of a squeezing fist's thumb rests, the one that comes nearest is judged by the quick distances, each
    // millimetre in counting three times a millimetre off, and the tip is left off by as much as that allows: round the
    // chainsaw's front handle, the body's second thumb lay along it with its root's flex and its tip's at their limits,
    // its middle straight and its tip 2.8 mm off where the hand rests and up to 4.5 mm a millimetre away. Bent a few
    // degrees at the middle, the tip comes onto the handle while the middle sinks in a millimetre. So the thumb then
    // bends its middle and turns its root, a step at a time, for as long as that brings it nearer holding on the exact
    // surface: its tip nearer the item or the fingers, and no part of it or the ball of the thumb deeper in.
    LaidFit Balanced(const LaidFit& nearest) {
        FingerAngles angles = nearest.Angles;
        float off = ExactlyOff(angles);
        for (const float step : BalanceSteps) {
            for (int move = 0; move < BalanceMoves; ++move) {
                const std::optional<FingerAngles> nearer = NearerHolding(angles, step, off);
                if (!nearer) break;
                angles = *nearer;
            }
        }
        return Judged(Pose(angles));
    }

    // The first of the moves by `step` that brings the thumb nearer holding than `off`, which it then sets.
    std::optional<FingerAngles> NearerHolding(const FingerAngles& from, float step, float& off) {
        for (const auto& [bend, turn] : {std::pair{step, 0.0f}, {-step, 0.0f}, {0.0f, step}, {0.0f, -step}}) {
            FingerAngles trial = from;
            trial.Flex[Phalanx::Intermediate] =
                Clamp(trial.Flex[Phalanx::Intermediate] + bend, 0.0f, HandRig::ThumbMax[Phalanx::Intermediate]);
            trial.Side = Spread(trial.Side + turn);
            trial.Flex[Phalanx::Distal] = Closed(trial.Flex, trial.Side, Phalanx::Distal);
            const float trialOff = ExactlyOff(trial, off);
            if (!(trialOff < off)) continue;
            off = trialOff;
            return trial;
        }
        return std::nullopt;
    }

    // How far the thumb is from holding on the exact surface: its tip's gap to the item or the fingers it closes over,
    // or how deep any segment, or the ball of the thumb, lies in. The exact surface is dear, so the reading stops as
    // soon as it comes to `beat`, and is then no nearer than that.
    float ExactlyOff(const FingerAngles& angles, float beat = Infinity) {
        _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
        float off = _pose.Nearest(*_pose.Rig().Skin[TipJoint], [&](Vector3 at) {
            return Min(_target.SurfaceDistance(at, RestRange).Distance, FingersDistance(at));
        });
        for (int joint = RootJoint; joint <= TipJoint && off < beat; ++joint)
            off = Max(off, -SegContactExact(_pose, _target, joint));
        if (!(off < beat)) return off;
        const float ball = _pose.Nearest(*_pose.Rig().ThumbBall,
                                         [&](Vector3 at) { return _target.SurfaceDistance(at, RestRange).Distance; });
        return Max(off, -ball);
    }

    // A thumb whose tip rests may still stand off what it holds at its root and middle, as a fist's does whose tip
    // reaches over a thick haft for the fingers: round the pickaxe's, the search's own choice left them 4.5 and 12.8 mm
    // off at some of the places where the body's hand sways. It lies down instead where a fit of its whole reach rests
    // as well.
    FingerAngles LieDown(const LaidFit& resting) {
        if (!_liesDown || !(resting.Standing > StandingOff)) return Pose(resting.Angles);
        _flesh.Give(PressesWhenLaid());
        return Pose(LaidAlong(resting).Angles);
    }

    // A thumb that stands off lies down from where it rests a few degrees at a time, resting at every step, for as
    // long as its root and middle come closer. Where that leaves it standing off, it lies down so from each fit of its
    // whole reach that rests standing less far off, the nearest first, each root's turn from the ease counting as a
    // little more off, and takes the first that rests on the item's exact surface too. Taken straight from its whole
    // reach by the weighed gaps, a first-person thumb round the stone crusher's haft took fits 30 degrees apart in root
    // and spread at places a millimetre apart; and with the ball of the thumb weighed at a third, one whose root stood
    // 8 mm off the pickaxe's haft counted as lying along it.
    LaidFit LaidAlong(const LaidFit& resting) {
        LaidFit chosen = resting;
        const LaidFit lying = LieDownFrom(resting);
        if (lying.Standing < chosen.Standing && RestsExactly(lying.Angles)) chosen = lying;
        if (!(chosen.Standing > StandingOff)) return chosen;
        std::array<LaidFit, CoarseFits> closer{};
        std::size_t count = 0;
        EachCoarseFit([&](const LaidFit& laid) {
            if (laid.Standing < chosen.Standing) closer.at(count++) = laid;
        });
        const std::span nearestFirst = std::span(closer).first(count);
        std::ranges::sort(nearestFirst, {}, [&](const LaidFit& fit) { return fit.Standing + TurnCharge(fit); });
        for (const LaidFit& coarse : nearestFirst) {
            const LaidFit start = coarse.Rests() ? coarse : Refine(coarse);
            if (!start.Rests()) continue;
            const LaidFit laid = LieDownFrom(start);
            if (!(laid.Standing < chosen.Standing) || !RestsExactly(laid.Angles)) continue;
            return laid;
        }
        return chosen;
    }

    LaidFit LieDownFrom(LaidFit fit) {
        for (const float step : LieDownSteps) {
            bool moved = true;
            for (int pass = 0; pass < LieDownPasses && moved; ++pass) {
                const FingerAngles centre = fit.Angles;
                moved = false;
                for (const float flexStep : {-step, 0.0f, step}) {
                    for (const float sideStep : {-step, 0.0f, step}) {
                        if (flexStep == 0.0f && sideStep == 0.0f) continue;
                        const float side = Clamp(centre.Side + sideStep, -MostRootSide, MostRootSide);
                        const LaidFit laid = Laid(centre.Flex[Phalanx::Proximal] + flexStep, side);
                        if (!laid.Rests() || !(laid.Standing < fit.Standing)) continue;
                        fit = laid;
                        moved = true;
                    }
                }
            }
        }
        return fit;
    }

    template <class Keep>
    void EachCoarseFit(Keep keep) {
        for (float flex = HandRig::ThumbMin[0]; flex <= HandRig::ThumbMax[0] - ReachMargin; flex += ReachStep) {
            for (float side = -MostRootSide; side <= MostRootSide + 0.001f; side += ReachStep) keep(Laid(flex, side));
        }
    }

    // Of the coarse fits whose tips rest alike, the one whose root and middle lie on what they hold as well is taken
    // where it rests as well on the item's exact surface. Left to the first that rested, a body's thumb round the
    // pickaxe's haft stood up off it with only its tip on it, its root and middle 5.5 and 13.7 mm off, where one
    // further round lay along the haft. Refined so that the gaps were traded too, it crept under the index's tip, which
    // closed onto it 4.6 mm off the haft; taken on the quick distances alone, a first-person thumb round the stone
    // hatchet's haft stood with its tip 7.1 mm off.
    bool RestsExactly(const FingerAngles& angles) {
        _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
        const float tip = _pose.Nearest(*_pose.Rig().Skin[TipJoint], [&](Vector3 at) {
            return Min(_target.SurfaceDistance(at, RestRange).Distance, FingersDistance(at));
        });
        return tip - Stop <= Tol && SegContactExact(_pose, _target, RootJoint) >= -RootAllowance - ExactLeeway &&
               SegContactExact(_pose, _target, RootJoint + 1) >= -Tol - ExactLeeway &&
               SegContactExact(_pose, _target, TipJoint) >= -Tol - ExactLeeway;
    }

    // Where no fit of a second hand's thumb laid along its item rests, the quick distances, which count a millimetre
    // in as three off, chose a tip that stands off: cupping the first hand on the first-person pistol within its cone,
    // the thumb stood with its tip 4.4 mm off where it rests, while one spread to the edge of the cone and lying
    // straight along the flank came within 2 mm of holding there. So the refined fit and the coarse fits nearest
    // resting are judged on the exact surface, the gap and the depth alike, and the nearest to holding is balanced
    // from there. A gun's first hand keeps the quick choice: judged so, the third-person pipe shotgun's first thumb lay
    // 4 mm in its own fingers.
    LaidFit NearestExactly(const LaidFit& refined, std::span<LaidFit> all) {
        const std::size_t judged = Min(all.size(), ExactlyJudged);
        std::ranges::partial_sort(all, all.begin() + judged, {}, &LaidFit::Misfit);
        LaidFit nearest = refined;
        float nearestOff = ExactlyOff(refined.Angles);
        for (const LaidFit& fit : all.first(judged)) {
            const float off = ExactlyOff(fit.Angles, nearestOff);
            if (off < nearestOff) {
                nearest = fit;
                nearestOff = off;
            }
        }
        return nearest;
    }

    void KeepAmongBest(std::array<LaidFit, RefinedRests>& best, LaidFit fit) const {
        for (LaidFit& kept : best) {
            if (Prefers(fit, kept)) std::swap(kept, fit);
        }
    }

    // How far a fit is from holding as it should, and for a second hand's thumb that lies along its item, how far its
    // root turns from where a wrapping thumb is at ease, so that of fits that hold nearly alike it keeps to the one
    // shape as the hand moves.
    float Ranked(const LaidFit& fit) const { return fit.Off() + TurnCharge(fit); }

    // Whether `fit` is taken over `other`: by the turn's charge where they lie within the leeway of each other, else
    // by how far each is from holding.
    bool Prefers(const LaidFit& fit, const LaidFit& other) const {
        if (fit.Off() + TurnLeeway < other.Off()) return true;
        if (other.Off() + TurnLeeway < fit.Off()) return false;
        return Ranked(fit) < Ranked(other);
    }

    float TurnCharge(const LaidFit& fit) const {
        if (!_liesDown || !_secondHand) return 0.0f;
        const float flexTurn = fit.Angles.Flex[Phalanx::Proximal] - WrapRoot.Flex;
        return TurnCost * std::hypot(flexTurn, fit.Angles.Side - WrapRoot.Side);
    }

    // By the tip's rest alone: refined so that the gaps were traded too, a body's thumb round the pickaxe's haft crept
    // under the index's tip, which closed onto it 4.6 mm off the haft.
    LaidFit Refine(LaidFit best) {
        for (const float share : std::span(RefineShares).first(_liesDown ? RefineShares.size() : PlainRefineSteps)) {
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

    LaidFit Laid(float rootFlex, float side) {
        const FingerAngles laid =
            LaySegments(Clamp(rootFlex, HandRig::ThumbMin[0], HandRig::ThumbMax[0]), Spread(side));
        return Judged(laid);
    }

    // A thumb laid along its item keeps within its cone, but for a gun's first hand: the cupping hand's fingers close
    // round that one, and which way a cupping ring finger closes turns on a tenth of a millimetre of where they meet
    // it. With the first thumb held within the cone as well, the first-person flare gun's second ring closed with its
    // tip straighter and stood 3.3-10.8 mm off the gun in 4 of 8 plays of the finger check. A wrapping thumb may still
    // leave the cone: kept within, the third-person crossbow's first hand held beyond the limits wherever it came to
    // rest, by up to 10 mm.
    float Spread(float side) const {
        constexpr float Widest = MostRootSide - ConeRounding;
        return _mode == ThumbMode::Along && !_besideTrigger ? Clamp(side, -Widest, Widest) : side;
    }

    LaidFit Judged(const FingerAngles& angles) {
        const float misfit = Misfit(angles);
        if (!_liesDown) return {angles, misfit, 0.0f, 0.0f};
        return {angles, misfit, Gaps(), StandingGap()};
    }

    FingerAngles Pose(const FingerAngles& angles) {
        _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
        return angles;
    }

    // With the root set, the middle joint closes until the rest of the thumb touches, then the tip until it does.
    FingerAngles LaySegments(float rootFlex, float side) {
        FingerFlex flex{rootFlex, 0.0f, 0.0f};
        for (int phalanx = Phalanx::Intermediate; phalanx < Phalanx::Count; ++phalanx)
            flex[phalanx] = Closed(flex, side, phalanx);
        return {flex, side};
    }

    // The flex from which `phalanx` closes onto what the thumb beyond it meets, the joints before it as given.
    float Closed(FingerFlex flex, float side, int phalanx) {
        const auto contact = [&](float angle) {
            flex[phalanx] = angle;
            _pose.SetFinger(Finger::Thumb, flex, side);
            return FingerNear(_pose, _target, Finger::Thumb, phalanx);
        };
        return Closing::CloseBy(contact, {0.0f, 0.0f, HandRig::ThumbMax[phalanx], ReachStep});
    }

    // How far the tip is from resting, or how deep any segment, or the ball of the thumb that swings with it, sinks
    // in, depth counting three times: what the hand is judged by.
    float Misfit(const FingerAngles& angles) {
        _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
        return Max(Max(0.0f, TipRest() - Stop), DepthWeight * Depth());
    }

    // Of the posed thumb.
    float Gaps() const {
        return RootGapCost * Max(0.0f, RootClearance()) + Max(0.0f, SegContact(_pose, _target, RootJoint + 1) - Stop);
    }

    float StandingGap() const { return Max(0.0f, RootClearance(), SegContact(_pose, _target, RootJoint + 1) - Stop); }

    bool SinksDeep(const FingerAngles& angles) { return Depth(angles) > DeepOnItsOwn; }

    float Depth(const FingerAngles& angles) {
        _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
        return Depth();
    }

    // How far the posed thumb's deepest segment, or the ball of the thumb that swings with it, sinks in beyond what
    // it may.
    float Depth() const {
        const float root = RootClearance();
        const float middle = SegContact(_pose, _target, RootJoint + 1) - Stop;
        const float tip = SegContact(_pose, _target, TipJoint) - Stop;
        const float ball =
            _pose.Nearest(*_pose.Rig().ThumbBall, [&](Vector3 at) { return _target.ItemDistance(at, RestRange); });
        return Max(Max(0.0f, -RootAllowance - root, -Tol - middle, -Tol - tip), -RootAllowance - ball);
    }

    void SearchDisc() {
        for (const float flex : DiscOffsets) {
            for (const float side : DiscOffsets) {
                if (Square(flex) + Square(side) <= 1.0f)
                    Try(_root.Flex + flex * _root.Range, _root.Side + side * _root.Range);
            }
        }
    }

    void SearchFist() {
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

    void Try(float rootFlex, float side) {
        const FingerAngles angles{ThumbCurve(rootFlex, TouchingCurl(rootFlex, side)), side};
        const float cost = Cost(angles);
        if (!(cost < _bestCost)) return;
        _best = angles;
        _bestCost = cost;
    }

    // The curl bends the tip with the joint before it, which can leave the tip short of what the middle segment rests
    // on. The tip then closes, or opens, on its own until it rests; a tip that would touch nothing keeps its curl.
    void SettleTip() {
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

    // The search ties the thumb's joints to one curl and, closing a fist, aims the tip at a finger that may itself lie
    // off the item. Last, each joint and the root's side move on their own, a few degrees at a time, wherever that
    // brings the segments, the tip most of all, onto the item or the fingers without sinking in.
    void Polish() {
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

    void Finish() {
        _pose.SetFinger(Finger::Thumb, _best.Flex, _best.Side);
        SettleTip();
        Polish();
    }

    float RestingOf(const FingerAngles& angles) {
        return Resting({angles.Flex[0], angles.Flex[1], angles.Flex[2], angles.Side});
    }

    float LowOf(std::size_t which) const {
        return which < Phalanx::Count ? HandRig::ThumbMin[which] : _root.Side - PolishSideRange;
    }
    float HighOf(std::size_t which) const {
        return which < Phalanx::Count ? HandRig::ThumbMax[which] : _root.Side + PolishSideRange;
    }

    float Resting(const std::array<float, PolishedAngles>& angles) {
        _pose.SetFinger(Finger::Thumb, {angles[0], angles[1], angles[2]}, angles[3]);
        const float root = RootClearance();
        const float middle = SegContact(_pose, _target, RootJoint + 1) - Stop;
        const float tip = SegContact(_pose, _target, TipJoint) - Stop;
        const float penetration = Max(0.0f, -RootAllowance - root) + Max(0.0f, -Tol - middle) + Max(0.0f, -Tol - tip);
        const float resting = TipRest() - Stop;
        const float gaps = RootGapCost * Max(0.0f, root) + Max(0.0f, middle) + TipGapCost * Max(0.0f, resting);
        const float strain = (Square(angles[0] - _root.Flex) + Square(angles[3] - _root.Side)) / Square(_root.Range);
        return PenetrationCost * penetration + gaps + StrainCost * strain;
    }

    // How far the tip is from what it may rest on: the item, or the outer segments of the three fingers it closes
    // over, and after a search that found no rest the other hand's fingers. Beside a knuckle or on the little finger it
    // holds nothing. Beyond the reach of the quick distances the tip's end is measured exactly, so that a far tip still
    // knows which way is nearer.
    float TipRest() const {
        if (_pose.Rig().Skin[TipJoint]->Empty()) return SegContact(_pose, _target, TipJoint);
        const float clearance = _pose.Nearest(*_pose.Rig().Skin[TipJoint], [&](Vector3 at) {
            return Min(_target.ItemDistance(at, RestRange), FingersDistance(at));
        });
        if (clearance < DistanceLattice::FieldRange - Tol) return clearance;
        const Vector3 end = _pose.B(TipJoint);
        return Min(clearance, _target.SurfaceDistance(end, RestRange).Distance, FingersDistance(end));
    }

    float FingersDistance(Vector3 at) const {
        if (!_mayRestOnOtherHand) return OuterFingersDistance(at);
        float clearance = OuterFingersDistance(at);
        for (const GripCapsule& finger : _otherHand) clearance = Min(clearance, finger.Distance(at));
        return clearance;
    }

    float OuterFingersDistance(Vector3 at) const {
        float clearance = MaxFloat;
        for (const int finger : {Finger::Index, Finger::Middle, Finger::Ring}) {
            for (const int phalanx : {Phalanx::Intermediate, Phalanx::Distal})
                clearance = Min(clearance, GripCapsule::Of(_pose, HandRig::Id(finger, phalanx)).Distance(at));
        }
        return clearance;
    }

    FingerFlex ThumbCurve(float rootFlex, float curl) const {
        const float middle = _mode == ThumbMode::Along ? Lerp(2.0f, 18.0f, curl) : Lerp(6.0f, 56.0f, curl);
        return {rootFlex, middle, TipShare * middle};
    }

    float TouchingCurl(float rootFlex, float side) {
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

    float Cost(const FingerAngles& angles) {
        _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
        // The root is the soft ball of the thumb: it keeps no gap, and may sink in twice as far.
        const float root = RootClearance();
        const float middle = SegContact(_pose, _target, RootJoint + 1) - Stop;
        const float tip = SegContact(_pose, _target, TipJoint) - Stop;

        const float penetration = Max(0.0f, -RootAllowance - root) + Max(0.0f, -Tol - middle) + Max(0.0f, -Tol - tip);
        const float gaps = RootGapCost * Max(0.0f, root) + Max(0.0f, middle) + TipGapCost * Max(0.0f, TipRest() - Stop);
        const float strain = (Square(angles.Flex[Phalanx::Proximal] - _root.Flex) + Square(angles.Side - _root.Side)) /
                             Square(_root.Range);
        const float openness = _fist ? Vector3::Distance(_pose.B(TipJoint), _fistGoal) : 0.0f;
        return PenetrationCost * penetration + gaps + StrainCost * strain + OpenFistCost * openness;
    }

    HandPose& _pose;
    const GripTarget& _target;
    std::span<const GripCapsule> _otherHand;  // What the hand closes among: the other hand's fingers.
    FingerFlesh _flesh;
    bool _mayRestOnOtherHand = false;
    float _rootMissed = 0.0f;  // How much deeper the root lies than the quick distances read, where it was checked.
    ThumbMode _mode;
    bool _squeezes;       // The hand grips its item firmly, the thumb pressing on the fingers wherever it lies.
    bool _fist;           // The thumb closes over a finger.
    bool _besideTrigger;  // The hand holds a gun, its index kept for the trigger.
    bool _secondHand;     // The hand closes among the other hand's fingers.
    bool _liesDown;  // The thumb lies along the item where it can, rather than stand off it reaching for the fingers.
    ThumbRoot _root;
    Vector3 _fistGoal;
    FingerAngles _best;
    float _bestCost = Infinity;
};

}  // namespace

FingerAngles FitThumb(HandPose& pose, GripTarget& target, const GripRequest& request, std::size_t otherHand) {
    return ThumbSearch(pose, target, request, otherHand).Run();
}

}  // namespace OstrelKethra::Client::HandContact
