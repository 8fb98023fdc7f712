/*
 * Poses one finger at trial angles, reads how far its segments then lie from resting on the
 * target, and keeps the angles that read best. Measures that take a flex put it into the shared
 * pose first, while Gap, LeastGap, GapBeyondStart and SegmentMisfit read whatever was put last, so
 * a Put has to come before them. The closings hand CloseBy a function from angle to gap; the
 * lattice searches rank fits by Score, and Nudge3 by Cost. BestReaching and BestPressed change
 * what SegmentMisfit charges while they run and put it back before they return.
 */
#include "hands/solver/FingerTrial.h"

#include <algorithm>

#include "hands/solver/Closing.h"

namespace OstrelKethra::Client::HandContact {
namespace {

using Closing::CloseBy;

// A fully closed finger.
constexpr float FullProximal = 84.0f;
constexpr float FullIntermediate = 100.0f;
constexpr float ClosingStep = 6.0f;  // Degrees.
constexpr float CurlStep = 0.04f;    // Of the whole curl, from straight to fully closed.
constexpr float TipSqueezeDegrees = 18.0f;
// Degrees that the tip of a squeezing finger may stay straighter than its curve: closed on a haft, a finger's tip bends
// with its middle joint, and a search left free laid it straight along the haft with its end standing off.
constexpr float FistTipLeeway = 10.0f;
// What a metre of each costs, where a gap costs 1.
constexpr float PenetrationCost = 12.0f;
constexpr float TipGapCost = 1.2f;
constexpr float DepthCost = 3.0f;
// Metres further that skin which starts in the item may sink, counted against a gap when the worst segments of two
// fits are compared.
constexpr float StartDepthLeeway = 0.0015f;

constexpr float KnuckleSweepStep = 3.0f;  // Degrees.
constexpr std::size_t ReachingRows = 3;   // Of the lattice, tried for a fit that touches everywhere.
constexpr float OthersShare = 0.1f;       // Of the other segments' misfits, beside the worst one's.
// Metres into the item's surface that a finger may press where otherwise some segment would stand off it beyond reach:
// the flesh of a hand that holds gives that much, where a gap shows.
constexpr float PressDepth = 0.0015f;
// Of a metre of gap beyond `Reach`, where a gap costs 1, while a fit that reaches is sought.
constexpr float MissCost = 3.0f;
constexpr float MostRestingKnuckle = 40.0f;  // Degrees; beyond, a resting index would reach into the trigger guard.
constexpr float Nudge = 4.0f;                // Degrees: the most that the last polish moves a joint.

}  // namespace

// The member reference binds to the room of the thread that constructs the trial, so a trial has
// to be used on that thread. Two trials on one thread share the room.
std::vector<float>& FingerTrial::KeptStartDepths() {
    thread_local std::vector<float> depths;
    return depths;
}

// With the middle joint at 60 degrees the tip is held to at least 0.67 * 60 - 10 = 30.2. Put
// applies this to the pose alone: the flex that a search returns may still hold the straighter
// tip.
FingerFlex FingerTrial::Bent(FingerFlex flex) const {
    if (_bendsTip)
        flex[Phalanx::Distal] = Max(flex[Phalanx::Distal], DipShare * flex[Phalanx::Intermediate] - FistTipLeeway);
    return flex;
}

// Starts from 0 and only ever lowers, so a finger wholly outside the item gives 0 and not a
// negative depth.
float FingerTrial::DepthOnTheItem(const FingerFlex& flex) {
    Put(flex);
    float clearance = 0.0f;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        for (const SkinPoint& point : SkinOf(phalanx))
            clearance = Min(clearance, _target.SurfaceDistance(_pose.PositionOf(point), SkinRange).Distance);
    }
    return -clearance;
}

// Measured from resting and not from the surface, so a segment nearer than Stop already counts, as
// does any shortfall of the squeeze.
float FingerTrial::Penetration(const FingerFlex& flex) {
    Put(flex);
    return Max(0.0f, -LeastGap(Phalanx::Proximal));
}

float FingerTrial::Cost(const FingerFlex& flex) {
    Put(flex);
    float cost = 0.0f;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const float gap = Gap(phalanx);
        cost += gap * (gap < 0.0f ? -PenetrationCost : phalanx == Phalanx::Distal ? TipGapCost : 1.0f);
    }
    return cost;
}

// The tip is set from the middle joint at each angle, so the tip angle in `from` is dropped.
// Without `mayOpen` the lower bound is the start itself, and a finger that starts too deep cannot
// back out.
FingerFlex FingerTrial::CloseProximal(FingerFlex from, bool wholeFinger, bool mayOpen) {
    const auto contact = [&](float angle) {
        Put(WithTip(angle, from[Phalanx::Intermediate]));
        return wholeFinger ? LeastGap(Phalanx::Proximal) : Gap(Phalanx::Proximal);
    };
    const float start = from[Phalanx::Proximal];
    const float low = mayOpen ? 0.0f : start;
    return WithTip(CloseBy(contact, {start, low, FullProximal, ClosingStep}), from[Phalanx::Intermediate]);
}

// Looks from the middle segment outwards only: this joint does not move the proximal segment,
// whose own contact would otherwise stop the closing at once.
FingerFlex FingerTrial::CloseIntermediate(FingerFlex from, bool mayOpen) {
    const auto contact = [&](float angle) {
        Put(WithTip(from[Phalanx::Proximal], angle));
        return LeastGap(Phalanx::Intermediate);
    };
    const float start = from[Phalanx::Intermediate];
    const float low = mayOpen ? 0.0f : start;
    return WithTip(from[Phalanx::Proximal], CloseBy(contact, {start, low, FullIntermediate, ClosingStep}));
}

FingerFlex FingerTrial::CloseDistal(FingerFlex flex) {
    const auto contact = [&](float angle) {
        flex[Phalanx::Distal] = angle;
        Put(flex);
        return Gap(Phalanx::Distal);
    };
    const float start = flex[Phalanx::Distal];
    // The returned angle is not used: `flex` holds the angle that `contact` was last called with,
    // so this relies on CloseBy ending on its answer. The same holds wherever a closing's result
    // is dropped below.
    CloseBy(contact, {start, start, Min(HandRig::FingerMax[Phalanx::Distal], start + TipSqueezeDegrees), ClosingStep});
    return flex;
}

FingerFlex FingerTrial::CloseEvenly() {
    const auto flexAt = [](float curl) {
        return WithTip(FullProximal * Clamp01(curl), FullIntermediate * Clamp01(curl));
    };
    const auto contact = [&](float curl) {
        Put(flexAt(curl));
        return LeastGap(Phalanx::Proximal);
    };
    return flexAt(CloseBy(contact, {0.0f, 0.0f, 1.0f, CurlStep}));
}

FingerFlex FingerTrial::LayDown() {
    FingerFlex flex{};
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        flex[phalanx] = 0.0f;
        Put(flex);
        // Must follow the Put with this joint straight and come before the closing, which compares
        // each skin point with the depth stored here. The joints before this one already have
        // their final angles.
        RememberDepths(phalanx);
        const auto contact = [&](float angle) {
            flex[phalanx] = angle;
            Put(flex);
            return GapBeyondStart(phalanx);
        };
        CloseBy(contact, {0.0f, 0.0f, HandRig::FingerMax[phalanx], ClosingStep});
    }
    Put(flex);
    return flex;
}

// Stores one depth per skin point in the order that GapBeyondStart reads them back; both must be
// given the same first phalanx, or points are compared with another's start.
void FingerTrial::RememberDepths(int firstPhalanx) {
    _startDepths.clear();
    for (int phalanx = firstPhalanx; phalanx < Phalanx::Count; ++phalanx) {
        for (const SkinPoint& point : SkinOf(phalanx))
            _startDepths.push_back(_target.Distance(_pose.PositionOf(point), SkinRange));
    }
}

float FingerTrial::GapBeyondStart(int firstPhalanx) const {
    float gap = MaxFloat;
    std::size_t next = 0;
    for (int phalanx = firstPhalanx; phalanx < Phalanx::Count; ++phalanx) {
        const std::vector<SkinPoint>& skin = SkinOf(phalanx);
        if (skin.empty()) gap = Min(gap, Gap(phalanx));
        for (const SkinPoint& point : skin) {
            const float clearance = _target.Distance(_pose.PositionOf(point), SkinRange);
            const float start = _startDepths[next++];
            // A point that starts 4 mm in may sink to 5.5 mm: at 5 mm the gap still reads -0.005 +
            // 0.004 + 0.0015 = 0.0005. A point that starts outside stops at the usual clearance.
            gap = Min(gap, start < -Closing::Tol ? clearance - start + StartDepthLeeway : clearance - Stop);
        }
    }
    return gap + _squeeze;
}

const std::vector<SkinPoint>& FingerTrial::SkinOf(int phalanx) const {
    return _pose.Rig().Skin[HandRig::Id(_finger, phalanx)]->Points;
}

// The comparisons pose the finger as they measure, so the pose left behind need not be the
// returned one: put the answer before reading gaps from it. A later candidate must be strictly
// better to replace an earlier one.
FingerFlex FingerTrial::LayOnto(const FingerFlex& flex) {
    Put(flex);
    if (Gap(Phalanx::Intermediate) <= Closing::Tol) return flex;
    FingerFlex best = flex;
    const FingerFlex laid = CloseProximal(flex, true);
    Put(laid);
    // Taken as soon as any segment touches, without weighing its misfit against the curve's; if
    // even a closed knuckle brings nothing to the item, the curve stays the one to beat.
    if (LeastGap(Phalanx::Proximal) <= Closing::Tol) best = laid;
    const FingerFlex middleDown = MiddleOnto(flex);
    if (RestingMisfit(middleDown) < RestingMisfit(best)) best = middleDown;
    const FingerFlex swept = RestAlong(flex);
    return RestingMisfit(swept) < RestingMisfit(best) ? swept : best;
}

FingerFlex FingerTrial::RestAlong(const FingerFlex& curve) {
    FingerFlex best = curve;
    float bestMisfit = RestingMisfit(curve);
    // Steps of 3 degrees up to 40 try 0, 3, and so on to 39. The small margin keeps rounding from
    // dropping a last step that falls on the limit.
    for (float proximal = 0.0f; proximal <= MostRestingKnuckle + 0.001f; proximal += KnuckleSweepStep) {
        FingerFlex flex{proximal, 0.0f, 0.0f};
        const auto middle = [&](float angle) {
            flex = WithTip(proximal, angle);
            Put(flex);
            return Gap(Phalanx::Intermediate);
        };
        CloseBy(middle, {0.0f, 0.0f, HandRig::FingerMax[Phalanx::Intermediate], ClosingStep});
        const float misfit = RestingMisfit(flex);
        if (!(misfit < bestMisfit)) continue;
        best = flex;
        bestMisfit = misfit;
    }
    Put(best);
    return best;
}

FingerFlex FingerTrial::MiddleOnto(FingerFlex flex) {
    // Kept before the tip is straightened, as it is the furthest the tip may bend again once the
    // knuckle has brought the middle segment down.
    const float tipCurve = flex[Phalanx::Distal];
    flex[Phalanx::Distal] = 0.0f;
    const auto knuckle = [&](float angle) {
        flex[Phalanx::Proximal] = angle;
        Put(flex);
        return Gap(Phalanx::Intermediate);
    };
    const float start = flex[Phalanx::Proximal];
    CloseBy(knuckle, {start, start, FullProximal, ClosingStep});
    const auto tip = [&](float angle) {
        flex[Phalanx::Distal] = angle;
        Put(flex);
        return Gap(Phalanx::Distal);
    };
    CloseBy(tip, {0.0f, 0.0f, tipCurve, ClosingStep});
    return flex;
}

// Only the middle segment is charged for a gap; the knuckle's segment and the tip may hang free,
// but a depth in any of the three counts threefold past the tolerance.
float FingerTrial::RestingMisfit(const FingerFlex& flex) {
    Put(flex);
    float worst = Max(0.0f, Gap(Phalanx::Intermediate));
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
        worst = Max(worst, -DepthCost * (Gap(phalanx) + Closing::Tol));
    return worst;
}

float FingerTrial::Misfit(const FingerFlex& flex) {
    Put(flex);
    float worst = 0.0f;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const float gap = Gap(phalanx);
        worst = Max(worst, gap > 0.0f ? gap : -DepthCost * (gap + Closing::Tol));
    }
    return worst;
}

float FingerTrial::SegmentMisfit(int phalanx) const {
    const float gap = Gap(phalanx);
    // A misfit is never below zero, which the early rejection in BestAtKnuckle depends on.
    // `_freeDepth` widens the depth that costs nothing.
    if (!(gap > 0.0f)) return Max(0.0f, -DepthCost * (gap + Closing::Tol + _freeDepth));
    const float seen = Min(gap, SkinRange);
    // While reach is sought a 4 mm gap costs 0.004 + 3 * 0.0025 = 0.0115, yet one of 1.5 mm still
    // costs 0.0015, so the search would rather share a gap out than leave one segment beyond
    // reach.
    return _seeksReach ? seen + MissCost * Max(0.0f, seen - Reach) : seen;
}

FingerFlex FingerTrial::SearchLattice() {
    Candidate best;
    // The best so far goes from row to row, so a good early fit lets later rows reject middle
    // angles without trying their tips.
    for (std::size_t row = 0; row < KnuckleAngles; ++row) best = BestAtKnuckle(KnuckleAngle(row), best);
    return Refined(best.Flex);
}

FingerTrial::LatticeRows FingerTrial::SearchRows() {
    LatticeRows rows{};
    // Each row starts from an empty candidate, so it yields its own best even where another
    // knuckle angle does better.
    for (std::size_t row = 0; row < KnuckleAngles; ++row) rows[row] = BestAtKnuckle(KnuckleAngle(row), {});
    // Sorting in place allocates nothing; between equal scores the straighter knuckle comes first.
    std::ranges::sort(rows, [](const Candidate& a, const Candidate& b) {
        return a.Score < b.Score || (a.Score == b.Score && a.Flex[Phalanx::Proximal] < b.Flex[Phalanx::Proximal]);
    });
    return rows;
}

FingerTrial::Candidate FingerTrial::BestAtKnuckle(float knuckleAngle, Candidate best) {
    FingerFlex flex{knuckleAngle, 0.0f, 0.0f};
    Put(flex);
    // Measured once for the whole row, since the joints further out do not move this segment; the
    // middle segment is likewise measured once before the tips are tried.
    const float knuckle = SegmentMisfit(Phalanx::Proximal);
    for (flex[Phalanx::Intermediate] = 0.0f;
         flex[Phalanx::Intermediate] <= HandRig::FingerMax[Phalanx::Intermediate] + 0.001f;
         flex[Phalanx::Intermediate] += LatticeStep[Phalanx::Intermediate]) {
        flex[Phalanx::Distal] = 0.0f;
        Put(flex);
        const float middle = SegmentMisfit(Phalanx::Intermediate);
        if (!(Score(knuckle, middle, 0.0f) < best.Score)) continue;  // No tip can make up for these two.
        const auto [tip, tipMisfit] = BestTip(flex);
        const float score = Score(knuckle, middle, tipMisfit);
        if (!(score < best.Score)) continue;
        best = {flex, score};
        best.Flex[Phalanx::Distal] = tip;
    }
    return best;
}

// Searches half a lattice step to each side, then a quarter step about that answer. The knuckle
// can thus move 3 + 1.5 = 4.5 degrees from the start, and the other joints 5.625.
FingerFlex FingerTrial::Refined(const FingerFlex& start) {
    FingerFlex refined = start;
    for (const float share : {0.5f, 0.25f}) refined = RefineAbout(refined, share);
    Put(refined);
    return refined;
}

std::optional<FingerFlex> FingerTrial::BestReaching() {
    const LatticeRows rows = SearchRows();
    // Switched on after the rows are ranked, so plain misfits choose the rows and the dearer gaps
    // steer only the refining. BestPressed switches it on before its search, so there it ranks the
    // rows too.
    _seeksReach = true;
    std::optional<FingerFlex> best;
    float bestScore = Infinity;
    for (std::size_t row = 0; row < ReachingRows && rows[row].Score < Infinity; ++row) {
        const FingerFlex refined = Refined(rows[row].Flex);
        const float score = Score(refined);
        if (!(score < bestScore) || !Reaches(refined)) continue;
        best = refined;
        bestScore = score;
    }
    _seeksReach = false;
    return best;
}

std::optional<FingerFlex> FingerTrial::BestPressed() {
    // Lets 0.5 mm more depth go free than the touching tolerance does. It has to be set before
    // SearchRows, so that the lattice itself favours pressed fits.
    _freeDepth = PressDepth - ReachDepth;
    _seeksReach = true;
    const LatticeRows rows = SearchRows();
    std::optional<FingerFlex> best;
    float bestScore = Infinity;
    std::optional<FingerFlex> nearest;
    float nearestGap = Infinity;
    for (const Candidate& row : rows) {
        if (!(row.Score < Infinity)) break;
        const FingerFlex refined = Refined(row.Flex);
        const float score = Score(refined);
        if (Reaches(refined, PressDepth)) {
            if (!(score < bestScore)) continue;
            best = refined;
            bestScore = score;
        } else if (const float widest = WidestGap(refined); widest < nearestGap && PressesNoDeeper(refined)) {
            nearest = refined;
            nearestGap = widest;
        }
    }
    _seeksReach = false;
    _freeDepth = 0.0f;
    // Empty only when no row gave a fit that reaches or one that keeps within the pressing depth.
    return best ? best : nearest;
}

bool FingerTrial::PressesNoDeeper(const FingerFlex& flex) {
    Put(flex);
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
        if (Gap(phalanx) < -Stop - PressDepth) return false;
    return true;
}

bool FingerTrial::Reaches(const FingerFlex& flex, float depth) {
    Put(flex);
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const float gap = Gap(phalanx);
        // Gaps count from resting, 1 mm off the surface. Without a squeeze, the default depth
        // therefore allows a gap of -0.002, which is 1 mm into the item, and PressDepth allows
        // -0.0025, which is 1.5 mm in.
        if (gap > Reach || gap < -Stop - depth) return false;
    }
    return true;
}

// Misfits of 3, 2 and 1 mm score 0.003 + 0.1 * 0.006 = 0.0036, so a fit with a worst of 3.1 mm and
// nothing else, at 0.00341, beats them: the others can outweigh a small difference in the worst.
float FingerTrial::Score(float knuckle, float middle, float tip) {
    return Max(knuckle, middle, tip) + OthersShare * (knuckle + middle + tip);
}

float FingerTrial::WidestGap(const FingerFlex& flex) {
    Put(flex);
    // Starts below any gap, so a finger sunk in with all its segments gives a negative width and
    // not 0.
    float widest = -MaxFloat;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) widest = Max(widest, Gap(phalanx));
    return widest;
}

float FingerTrial::Score(const FingerFlex& flex) {
    Put(flex);
    return Score(SegmentMisfit(Phalanx::Proximal), SegmentMisfit(Phalanx::Intermediate),
                 SegmentMisfit(Phalanx::Distal));
}

std::pair<float, float> FingerTrial::BestTip(FingerFlex flex) {
    float bestTip = 0.0f;
    float bestMisfit = Infinity;
    for (flex[Phalanx::Distal] = 0.0f; flex[Phalanx::Distal] <= HandRig::FingerMax[Phalanx::Distal] + 0.001f;
         flex[Phalanx::Distal] += LatticeStep[Phalanx::Distal]) {
        Put(flex);
        const float misfit = SegmentMisfit(Phalanx::Distal);
        if (!(misfit < bestMisfit)) continue;
        bestTip = flex[Phalanx::Distal];
        bestMisfit = misfit;
    }
    return {bestTip, bestMisfit};
}

// Tries 27 combinations, the centre among them, and returns the centre unless one scores strictly
// better. Clamping at a joint's limit may make some of them alike.
FingerFlex FingerTrial::RefineAbout(const FingerFlex& centre, float share) {
    FingerFlex best = centre;
    float bestScore = Score(centre);
    for (const float knuckle : {-1.0f, 0.0f, 1.0f}) {
        for (const float middle : {-1.0f, 0.0f, 1.0f}) {
            for (const float tip : {-1.0f, 0.0f, 1.0f}) {
                const FingerFlex offsets{knuckle, middle, tip};
                FingerFlex flex{};
                for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
                    flex[phalanx] = Clamp(centre[phalanx] + offsets[phalanx] * LatticeStep[phalanx] * share, 0.0f,
                                          HandRig::FingerMax[phalanx]);
                }
                const float score = Score(flex);
                if (!(score < bestScore)) continue;
                best = flex;
                bestScore = score;
            }
        }
    }
    return best;
}

FingerAngles FingerTrial::Nudge3(const FingerFlex& start) {
    FingerFlex best = start;
    float bestCost = Cost(best);
    const auto tryStep = [&](int phalanx, float step) {
        FingerFlex trial = best;
        // Held to 4 degrees about the start, not about the best so far, so repeated steps cannot
        // carry a joint further away.
        const float nearStart = Clamp(best[phalanx] + step, start[phalanx] - Nudge, start[phalanx] + Nudge);
        trial[phalanx] = Clamp(nearStart, HandRig::FingerMin[phalanx], HandRig::FingerMax[phalanx]);
        if (trial == best) return false;
        const float cost = Cost(trial);
        // The margin keeps rounding noise from passing as progress and using up passes.
        if (!(cost < bestCost - 1e-7f)) return false;
        best = trial;
        bestCost = cost;
        return true;
    };

    for (const float step : {2.0f, 1.0f, 0.5f}) {
        bool improved = true;
        for (int pass = 0; pass < RefinePasses && improved; ++pass) {
            improved = false;
            for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
                // Both directions are always tried, as `|=` does not skip its right side, and each
                // step starts from what the last one improved.
                improved |= tryStep(phalanx, -step);
                improved |= tryStep(phalanx, step);
            }
        }
    }
    // The last trial may have been a rejected one, so the best has to be posed again.
    Put(best);
    return {best, _side};
}

}  // namespace OstrelKethra::Client::HandContact
