#include "hands/solver/FingerFit.h"

#include <algorithm>
#include <optional>

#include "hands/solver/Closing.h"

namespace OstrelKethra::Client::HandContact {
namespace {

using Closing::CloseBy;

constexpr float SkinRange = 0.02f;  // Metres from the item beyond which a skin point's distance is not told apart.
constexpr float SkinReach = 0.03f;  // The farthest that a segment's skin lies from its bone.
// A segment without skin points is tested as spheres along its bone, the last one smaller.
constexpr std::array Samples{0.3f, 0.55f, 0.8f, 1.0f};
constexpr float TipRadiusShare = 0.8f;
constexpr float SphereRange = 0.006f;  // Metres beyond a sphere's surface that its distance is still told apart.

// A fully closed finger.
constexpr float FullProximal = 84.0f;
constexpr float FullIntermediate = 100.0f;
constexpr float ClosingStep = 6.0f;        // Degrees.
constexpr float CurlStep = 0.04f;          // Of the whole curl, from straight to fully closed.
constexpr float DeepPenetration = 0.003f;  // Metres.
constexpr float TipSqueezeDegrees = 18.0f;
// Degrees that the tip of a squeezing finger may stay straighter than its curve: closed on a haft, a finger's tip bends
// with its middle joint, and a search left free laid it straight along the haft with its end standing off.
constexpr float FistTipLeeway = 10.0f;
// Of a finger so bent, the most that its worst segment may be from resting, in metres, before a straighter tip is
// tried as well.
constexpr float FistTipMisfit = 0.0025f;
// Metres that its skin may lie in the item, where with its tip free it would lie no deeper, read on the item's exact
// surface: a millimetre within what the check of the drawn skin allows, as the skin points are fewer.
constexpr float FistTipDepth = 0.002f;
constexpr float MostSpread = 8.0f;  // Degrees to either side.

// What a metre of each costs, where a gap costs 1.
constexpr float PenetrationCost = 12.0f;
constexpr float TipGapCost = 1.2f;
constexpr float DepthCost = 3.0f;
// Metres further that skin which starts in the item may sink, counted against a gap when the worst segments of two
// fits are compared.
constexpr float StartDepthLeeway = 0.0015f;

constexpr float KnuckleSweepStep = 3.0f;  // Degrees.
// The fixed lattice of angles that every joint is tried at, in degrees.
constexpr FingerFlex LatticeStep{6.0f, 7.5f, 7.5f};
// From straight to fully closed.
constexpr std::size_t KnuckleAngles =
    static_cast<std::size_t>(HandRig::FingerMax[Phalanx::Proximal] / LatticeStep[Phalanx::Proximal]) + 1;
constexpr std::size_t ReachingRows = 3;  // Of the lattice, tried for a fit that touches everywhere.
constexpr float OthersShare = 0.1f;      // Of the other segments' misfits, beside the worst one's.
// A closing fit that leaves no segment further off than this, in metres, is kept without a search. It stays a quarter
// of a millimetre inside the 2 mm beyond resting that a holding finger is allowed, which the skin points that the fits
// read can miss on the whole skin: kept at 2 mm, the first-person pipe shotgun's ring stood with its tip 3.0 mm off
// its grip in 2 of 12 plays of the finger check, and its little finger's root up to 3.2 mm off round where the hand
// rests.
constexpr float GoodEnough = 0.00175f;
// Metres beyond resting that a segment still touches the item from, and metres into the item's surface that it may
// sink, each leaving room for the distances' error.
constexpr float Reach = 0.0015f;
constexpr float ReachDepth = 0.001f;
// Metres into the item's surface that a finger may press where otherwise some segment would stand off it beyond reach:
// the flesh of a hand that holds gives that much, where a gap shows.
constexpr float PressDepth = 0.0015f;
// Of a metre of gap beyond `Reach`, where a gap costs 1, while a fit that reaches is sought.
constexpr float MissCost = 3.0f;
// The lattice's fit replaces a closing one only where it is better by more than this, in metres: where the two are
// about as good, the closing one stays, whichever of them a hair's change in the hand's place would favour.
constexpr float ClearlyBetter = 0.0005f;
constexpr float MostRestingKnuckle = 40.0f;  // Degrees; beyond, a resting index would reach into the trigger guard.
constexpr float Nudge = 4.0f;                // Degrees: the most that the last polish moves a joint.
constexpr int RefinePasses = 6;

constexpr float IndexSpread = 6.0f;          // Degrees to either side.
constexpr float IndexSpreadPerCurl = 50.0f;  // Degrees that a search step of the curl is worth.
constexpr float IndexPenetrationCost = 30000.0f;

constexpr FingerFlex WithTip(float proximal, float intermediate) {
    return {proximal, intermediate, DipShare * intermediate};
}

// How deep each skin point of a finger starts as it lays down. Solves run on the workers again and again, so each
// thread keeps this room from one to the next; only a lay-down uses it, and lay-downs do not nest.
std::vector<float>& KeptStartDepths() {
    thread_local std::vector<float> depths;
    return depths;
}

// One finger against the target, as it tries its angles out.
class FingerTrial {
public:
    FingerTrial(HandPose& pose, const GripTarget& target, int finger, float side, float squeeze, bool bendsTip = false)
        : _pose(pose), _target(target), _finger(finger), _side(side), _squeeze(squeeze), _bendsTip(bendsTip) {}

    void Put(const FingerFlex& flex) { _pose.SetFinger(_finger, Bent(flex), _side); }
    bool Squeezes() const { return _squeeze > 0.0f; }

    // The finger as it lies when put: where the tip bends with the middle joint, at least as far as that takes it.
    FingerFlex Bent(FingerFlex flex) const {
        if (_bendsTip)
            flex[Phalanx::Distal] = Max(flex[Phalanx::Distal], DipShare * flex[Phalanx::Intermediate] - FistTipLeeway);
        return flex;
    }

    // From resting, in the pose that was last put.
    float Gap(int phalanx) const { return SegContact(_pose, _target, HandRig::Id(_finger, phalanx)) - Stop + _squeeze; }
    float LeastGap(int firstPhalanx) const { return FingerNear(_pose, _target, _finger, firstPhalanx) + _squeeze; }

    // How deep the finger's skin lies in the item itself, read exactly: the quick distances round off a blade's thin
    // edge, where a bent tip read 0.6 mm in lay 4 mm in.
    float DepthOnTheItem(const FingerFlex& flex) {
        Put(flex);
        float clearance = 0.0f;
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            for (const SkinPoint& point : SkinOf(phalanx))
                clearance = Min(clearance, _target.SurfaceDistance(_pose.PositionOf(point), SkinRange).Distance);
        }
        return -clearance;
    }

    float Penetration(const FingerFlex& flex) {
        Put(flex);
        return Max(0.0f, -LeastGap(Phalanx::Proximal));
    }

    float Cost(const FingerFlex& flex) {
        Put(flex);
        float cost = 0.0f;
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            const float gap = Gap(phalanx);
            cost += gap * (gap < 0.0f ? -PenetrationCost : phalanx == Phalanx::Distal ? TipGapCost : 1.0f);
        }
        return cost;
    }

    // Closes the knuckle further, until its own segment touches or, with `wholeFinger`, any does. With `mayOpen`, a
    // knuckle that starts in too deep opens as far as straight; otherwise no further than where it starts.
    FingerFlex CloseProximal(FingerFlex from, bool wholeFinger, bool mayOpen = false) {
        const auto contact = [&](float angle) {
            Put(WithTip(angle, from[Phalanx::Intermediate]));
            return wholeFinger ? LeastGap(Phalanx::Proximal) : Gap(Phalanx::Proximal);
        };
        const float start = from[Phalanx::Proximal];
        const float low = mayOpen ? 0.0f : start;
        return WithTip(CloseBy(contact, {start, low, FullProximal, ClosingStep}), from[Phalanx::Intermediate]);
    }

    FingerFlex CloseIntermediate(FingerFlex from, bool mayOpen = false) {
        const auto contact = [&](float angle) {
            Put(WithTip(from[Phalanx::Proximal], angle));
            return LeastGap(Phalanx::Intermediate);
        };
        const float start = from[Phalanx::Intermediate];
        const float low = mayOpen ? 0.0f : start;
        return WithTip(from[Phalanx::Proximal], CloseBy(contact, {start, low, FullIntermediate, ClosingStep}));
    }

    FingerFlex CloseDistal(FingerFlex flex) {
        const auto contact = [&](float angle) {
            flex[Phalanx::Distal] = angle;
            Put(flex);
            return Gap(Phalanx::Distal);
        };
        const float start = flex[Phalanx::Distal];
        CloseBy(contact,
                {start, start, Min(HandRig::FingerMax[Phalanx::Distal], start + TipSqueezeDegrees), ClosingStep});
        return flex;
    }

    // All joints together, as a hand closes on nothing.
    FingerFlex CloseEvenly() {
        const auto flexAt = [](float curl) {
            return WithTip(FullProximal * Clamp01(curl), FullIntermediate * Clamp01(curl));
        };
        const auto contact = [&](float curl) {
            Put(flexAt(curl));
            return LeastGap(Phalanx::Proximal);
        };
        return flexAt(CloseBy(contact, {0.0f, 0.0f, 1.0f, CurlStep}));
    }

    // Each joint in turn closes until the finger beyond it touches, with the joints beyond it straight. The tip is
    // not tied to the joint before it, so on a grip thicker than the finger's curl the middle segment still comes down
    // onto it instead of hanging while the tip touches.
    // Skin that is already in the item where the joint is straight, as at a knuckle pressed onto a thick grip, hardly
    // moves as the joint bends: it may stay as deep as it was, and only the rest of the finger is closed onto the item.
    FingerFlex LayDown() {
        FingerFlex flex{};
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            flex[phalanx] = 0.0f;
            Put(flex);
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

    void RememberDepths(int firstPhalanx) {
        _startDepths.clear();
        for (int phalanx = firstPhalanx; phalanx < Phalanx::Count; ++phalanx) {
            for (const SkinPoint& point : SkinOf(phalanx))
                _startDepths.push_back(_target.Distance(_pose.PositionOf(point), SkinRange));
        }
    }

    float GapBeyondStart(int firstPhalanx) const {
        float gap = MaxFloat;
        std::size_t next = 0;
        for (int phalanx = firstPhalanx; phalanx < Phalanx::Count; ++phalanx) {
            const std::vector<SkinPoint>& skin = SkinOf(phalanx);
            if (skin.empty()) gap = Min(gap, Gap(phalanx));
            for (const SkinPoint& point : skin) {
                const float clearance = _target.Distance(_pose.PositionOf(point), SkinRange);
                const float start = _startDepths[next++];
                gap = Min(gap, start < -Closing::Tol ? clearance - start + StartDepthLeeway : clearance - Stop);
            }
        }
        return gap + _squeeze;
    }

    const std::vector<SkinPoint>& SkinOf(int phalanx) const {
        return _pose.Rig().Skin[HandRig::Id(_finger, phalanx)]->Points;
    }

    // A resting finger whose curve stops short of the item closes at the knuckle until some of it rests there.
    // Its middle segment is the one that rests: the knuckle closes until that segment lies on the item, with the tip
    // straight so that it does not touch first, and the tip then bends no further than its curve until it rests too.
    FingerFlex LayOnto(const FingerFlex& flex) {
        Put(flex);
        if (Gap(Phalanx::Intermediate) <= Closing::Tol) return flex;
        FingerFlex best = flex;
        const FingerFlex laid = CloseProximal(flex, true);
        Put(laid);
        if (LeastGap(Phalanx::Proximal) <= Closing::Tol) best = laid;
        const FingerFlex middleDown = MiddleOnto(flex);
        if (RestingMisfit(middleDown) < RestingMisfit(best)) best = middleDown;
        const FingerFlex swept = RestAlong(flex);
        return RestingMisfit(swept) < RestingMisfit(best) ? swept : best;
    }

    // Where neither lays the middle segment on the item, as on a receiver whose edge the tip meets first, the knuckle
    // is swept through a resting finger's range, the middle segment closing at each until it rests and the tip
    // following it no further than its curve.
    FingerFlex RestAlong(const FingerFlex& curve) {
        FingerFlex best = curve;
        float bestMisfit = RestingMisfit(curve);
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

    FingerFlex MiddleOnto(FingerFlex flex) {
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

    // How far the middle segment is from resting, or any segment too deep, counting for more.
    float RestingMisfit(const FingerFlex& flex) {
        Put(flex);
        float worst = Max(0.0f, Gap(Phalanx::Intermediate));
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
            worst = Max(worst, -DepthCost * (Gap(phalanx) + Closing::Tol));
        return worst;
    }

    // How far the worst segment is from resting: a gap, or a depth that counts for more.
    float Misfit(const FingerFlex& flex) {
        Put(flex);
        float worst = 0.0f;
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            const float gap = Gap(phalanx);
            worst = Max(worst, gap > 0.0f ? gap : -DepthCost * (gap + Closing::Tol));
        }
        return worst;
    }

    // How far one segment is from resting, a depth counting for more, as does a gap beyond reach while a fit that
    // reaches is sought; 0 when it rests. Beyond the reach of the distances, all gaps are alike.
    float SegmentMisfit(int phalanx) const {
        const float gap = Gap(phalanx);
        if (!(gap > 0.0f)) return Max(0.0f, -DepthCost * (gap + Closing::Tol + _freeDepth));
        const float seen = Min(gap, SkinRange);
        return _seeksReach ? seen + MissCost * Max(0.0f, seen - Reach) : seen;
    }

    struct Candidate {
        FingerFlex Flex{};
        float Score = Infinity;
    };
    // The best of the lattice at each of its knuckle angles, the best first.
    using LatticeRows = std::array<Candidate, KnuckleAngles>;

    // Every knuckle and middle angle of the lattice, each with the tip that rests best beyond them, and the best of
    // them, made finer. Unlike a finger that closes until it touches, a fixed search answers alike for places a hair
    // apart.
    FingerFlex SearchLattice() {
        Candidate best;
        for (std::size_t row = 0; row < KnuckleAngles; ++row) best = BestAtKnuckle(KnuckleAngle(row), best);
        return Refined(best.Flex);
    }

    LatticeRows SearchRows() {
        LatticeRows rows{};
        for (std::size_t row = 0; row < KnuckleAngles; ++row) rows[row] = BestAtKnuckle(KnuckleAngle(row), {});
        // Sorting in place allocates nothing; between equal scores the straighter knuckle comes first.
        std::ranges::sort(rows, [](const Candidate& a, const Candidate& b) {
            return a.Score < b.Score || (a.Score == b.Score && a.Flex[Phalanx::Proximal] < b.Flex[Phalanx::Proximal]);
        });
        return rows;
    }

    static float KnuckleAngle(std::size_t row) { return LatticeStep[Phalanx::Proximal] * static_cast<float>(row); }

    // The better of `best` and the lattice's fits at one knuckle angle.
    Candidate BestAtKnuckle(float knuckleAngle, Candidate best) {
        FingerFlex flex{knuckleAngle, 0.0f, 0.0f};
        Put(flex);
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

    // The lattice made finer about a point of it, twice.
    FingerFlex Refined(const FingerFlex& start) {
        FingerFlex refined = start;
        for (const float share : {0.5f, 0.25f}) refined = RefineAbout(refined, share);
        Put(refined);
        return refined;
    }

    // Of the lattice's best few knuckle angles, each made finer, the best fit that reaches the item with every segment.
    std::optional<FingerFlex> BestReaching() {
        const LatticeRows rows = SearchRows();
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

    // Of the whole lattice searched again with a little more depth taken as resting, the best fit that reaches the item
    // with every segment, pressing in no further than that. Where none reaches, the one that presses in no further
    // and leaves the narrowest widest gap.
    std::optional<FingerFlex> BestPressed() {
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
        return best ? best : nearest;
    }

    // Whether no segment sinks into the item further than a holding finger may press.
    bool PressesNoDeeper(const FingerFlex& flex) {
        Put(flex);
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
            if (Gap(phalanx) < -Stop - PressDepth) return false;
        return true;
    }

    // Whether every segment lies near enough to resting to touch the item, neither short of it nor sunk in further
    // than `depth`.
    bool Reaches(const FingerFlex& flex, float depth = ReachDepth) {
        Put(flex);
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            const float gap = Gap(phalanx);
            if (gap > Reach || gap < -Stop - depth) return false;
        }
        return true;
    }

    // By the worst segment, the others deciding between equals.
    static float Score(float knuckle, float middle, float tip) {
        return Max(knuckle, middle, tip) + OthersShare * (knuckle + middle + tip);
    }

    // How far the segment that stands furthest off the item is from resting.
    float WidestGap(const FingerFlex& flex) {
        Put(flex);
        float widest = -MaxFloat;
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) widest = Max(widest, Gap(phalanx));
        return widest;
    }

    float Score(const FingerFlex& flex) {
        Put(flex);
        return Score(SegmentMisfit(Phalanx::Proximal), SegmentMisfit(Phalanx::Intermediate),
                     SegmentMisfit(Phalanx::Distal));
    }

    // With the knuckle and middle joint where `flex` has them.
    std::pair<float, float> BestTip(FingerFlex flex) {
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

    // Every neighbour of `centre` on a lattice this share of the coarse one.
    FingerFlex RefineAbout(const FingerFlex& centre, float share) {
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

    // Lets each joint give a little, for the best contact of all three segments.
    FingerAngles Nudge3(const FingerFlex& start) {
        FingerFlex best = start;
        float bestCost = Cost(best);
        const auto tryStep = [&](int phalanx, float step) {
            FingerFlex trial = best;
            const float nearStart = Clamp(best[phalanx] + step, start[phalanx] - Nudge, start[phalanx] + Nudge);
            trial[phalanx] = Clamp(nearStart, HandRig::FingerMin[phalanx], HandRig::FingerMax[phalanx]);
            if (trial == best) return false;
            const float cost = Cost(trial);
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
                    improved |= tryStep(phalanx, -step);
                    improved |= tryStep(phalanx, step);
                }
            }
        }
        Put(best);
        return {best, _side};
    }

private:
    HandPose& _pose;
    const GripTarget& _target;
    int _finger;
    float _side;
    float _squeeze;
    bool _seeksReach = false;
    float _freeDepth = 0.0f;  // Of depth beyond the touching tolerance that counts as resting, in metres.
    bool _bendsTip;
    std::vector<float>& _startDepths = KeptStartDepths();
};

// Over an edge, the knuckle may do better to stop as soon as any of the finger touches.
FingerFlex FitCorner(FingerTrial& trial, const FingerFlex& knuckleFirst) {
    const FingerFlex tipFirst = trial.CloseIntermediate(trial.CloseProximal({}, true));
    return trial.Cost(knuckleFirst) < trial.Cost(tipFirst) ? knuckleFirst : tipFirst;
}

// Closing the knuckle first can swing the rest of the finger into the item; closing evenly cannot.
FingerFlex FitWrapped(FingerTrial& trial, const FingerFlex& knuckleFirst, bool squeezing) {
    const float penetration = trial.Penetration(knuckleFirst);
    if (!squeezing && penetration <= DeepPenetration) return knuckleFirst;

    const FingerFlex even = trial.CloseProximal(trial.CloseIntermediate(trial.CloseEvenly()), true);
    const float evenPenetration = trial.Penetration(even);
    if (!squeezing) return evenPenetration < penetration ? even : knuckleFirst;

    const bool evenIsWorse =
        evenPenetration > DeepPenetration || even[Phalanx::Intermediate] < knuckleFirst[Phalanx::Intermediate];
    const FingerFlex chosen = evenIsWorse ? knuckleFirst : even;
    trial.Put(chosen);
    return trial.Gap(Phalanx::Distal) > Closing::Tol ? trial.CloseDistal(chosen) : chosen;
}

// The closing fit, unless the lattice does better: its best fit where that is clearly better, else, where the closing
// fit leaves a segment short of the item or sunk in it, the best of its fits that touches with every segment. Two ways
// of laying the finger can fit about alike, and which of them the lattice finds best turns on a hair's change in the
// hand's place; only a fit that touches everywhere can stand in for the other wherever the hand comes to rest. A fist
// that squeezes a tool's haft keeps its closing fit: there the fits that touch everywhere let the thumb, closed over
// the fingers, sink 6 mm into the haft.
FingerFlex SearchedChoice(FingerTrial& trial, const FingerFlex& closed) {
    const FingerFlex searched = trial.SearchLattice();
    if (trial.Score(searched) < trial.Score(closed) - ClearlyBetter) return searched;
    if (trial.Squeezes() || trial.Reaches(closed)) return closed;
    return trial.BestReaching().value_or(closed);
}

// The closing fit where it leaves no segment too far off, else the searched one. Where even that leaves a segment
// standing off beyond reach, a finger that does not squeeze presses in a little rather than show the gap: an index laid
// along a rifle's fore-end, whose root could come down onto the wood only with its middle segment a millimetre or two
// in, otherwise left the root 3-5 mm off at about half the places round where the hand rests. Where no such fit
// reaches, the one that leaves the narrowest gap is taken: a first-person bandage's little finger bridged the box's
// edge with its root 3.2 mm off, where pressing its middle segment 1.4 mm in brings the root to 2.5 mm.
FingerFlex FreshChoice(FingerTrial& trial, const FingerFlex& closed) {
    if (trial.Misfit(closed) <= GoodEnough) return closed;
    const FingerFlex chosen = SearchedChoice(trial, closed);
    const float widest = trial.WidestGap(chosen);
    if (trial.Squeezes() || widest <= Reach) return chosen;
    const std::optional<FingerFlex> pressed = trial.BestPressed();
    return pressed && trial.WidestGap(*pressed) < widest ? *pressed : chosen;
}

// The closing fit, or what the lattice finds better.
FingerFlex Curled(FingerTrial& trial, const GripRequest& request, const FingerFlex& from) {
    const FingerFlex knuckleFirst = trial.CloseIntermediate(trial.CloseProximal(from, false, true), true);
    const FingerFlex fitted =
        request.Corner ? FitCorner(trial, knuckleFirst) : FitWrapped(trial, knuckleFirst, request.Squeeze > 0.0f);
    const FingerFlex laid = trial.LayDown();
    const FingerFlex closed = trial.Nudge3(trial.Misfit(laid) < trial.Misfit(fitted) ? laid : fitted).Flex;
    return trial.Bent(FreshChoice(trial, closed));
}

// The index finger's shape for a curl from 0 to 1.
FingerFlex IndexCurve(IndexMode mode, float curl) {
    curl = Clamp01(curl);
    if (mode == IndexMode::Trigger) return WithTip(8.0f + 42.0f * curl, 22.0f + 58.0f * curl);
    return WithTip(2.0f + 24.0f * curl, 2.0f + 10.0f * curl);
}

Vector3 AimingPad(const HandPose& pose, IndexMode mode) {
    const bool onTrigger = mode == IndexMode::Trigger;
    const int joint = HandRig::Id(Finger::Index, onTrigger ? Phalanx::Distal : Phalanx::Intermediate);
    return Vector3::Lerp(pose.A(joint), pose.B(joint), onTrigger ? 0.55f : 0.5f) +
           pose.PadDir(joint) * pose.Radius(joint);
}

// Of a segment without skin points, tested as spheres along its bone.
template <class Distance>
float SpheresClearance(const HandPose& pose, int joint, const Distance& distance) {
    float clearance = MaxFloat;
    for (const float along : Samples) {
        const float radius = pose.Radius(joint) * (along == Samples.back() ? TipRadiusShare : 1.0f);
        const Vector3 centre = Vector3::Lerp(pose.A(joint), pose.B(joint), along);
        clearance = Min(clearance, distance(centre, radius + SphereRange) - radius);
    }
    return clearance;
}

}  // namespace

float SegContact(const HandPose& pose, const GripTarget& target, int joint) {
    if (!pose.Rig().Skin[joint]->Empty()) {
        const NearbyTarget nearby(target, pose.A(joint), pose.B(joint), SkinReach, SkinRange);
        return pose.Nearest(*pose.Rig().Skin[joint], [&](Vector3 point) { return nearby.Distance(point); });
    }
    return SpheresClearance(pose, joint, [&](Vector3 centre, float range) { return target.Distance(centre, range); });
}

float SegContactExact(const HandPose& pose, const GripTarget& target, int joint) {
    const auto exact = [&](Vector3 point, float range) { return target.DistanceExact(point, range); };
    if (pose.Rig().Skin[joint]->Empty()) return SpheresClearance(pose, joint, exact);
    return pose.Nearest(*pose.Rig().Skin[joint], [&](Vector3 point) { return exact(point, SkinRange); });
}

float FingerNear(const HandPose& pose, const GripTarget& target, int finger, int firstPhalanx) {
    float clearance = MaxFloat;
    for (int phalanx = firstPhalanx; phalanx < Phalanx::Count; ++phalanx)
        clearance = Min(clearance, SegContact(pose, target, HandRig::Id(finger, phalanx)));
    return clearance - Stop;
}

// Asked to, a squeezing finger's tip bends with its middle joint where the finger still rests so, and sinks in no
// deeper than the check allows or than with its tip free: where a haft lies too far out in the fingers, only a finger
// whose tip lies straighter rests everywhere.
FingerAngles CurlFinger(HandPose& pose, const GripTarget& target, int finger, const GripRequest& request,
                        const FingerFlex& from) {
    const float side = Clamp((static_cast<float>(finger) - 1.2f) * request.Fan / 2.2f, -MostSpread, MostSpread);
    FingerTrial trial(pose, target, finger, side, request.Squeeze);
    FingerFlex chosen = Curled(trial, request, from);
    if (trial.Squeezes() && request.CurlsTips) {
        FingerTrial bending(pose, target, finger, side, request.Squeeze, true);
        const FingerFlex bent = Curled(bending, request, from);
        if (bending.Misfit(bent) <= FistTipMisfit &&
            bending.DepthOnTheItem(bent) <= Max(trial.DepthOnTheItem(chosen), FistTipDepth))
            chosen = bent;
    }
    pose.SetFinger(finger, chosen, side);
    return {chosen, side};
}

FingerAngles FitIndex(HandPose& pose, const GripTarget& target, const GripRequest& request) {
    float bestCurl = 0.5f;
    float bestSide = 0.0f;
    float bestCost = Infinity;
    const auto attempt = [&](float curl, float side) {
        pose.SetFinger(Finger::Index, IndexCurve(request.Index, curl), side);
        const float depth = Min(FingerNear(pose, target, Finger::Index, Phalanx::Proximal), 0.0f);
        const float cost =
            Vector3::DistanceSq(AimingPad(pose, request.Index), request.Point) + IndexPenetrationCost * Square(depth);
        if (!(cost < bestCost)) return false;
        bestCurl = curl;
        bestSide = side;
        bestCost = cost;
        return true;
    };

    for (float curl = 0.0f; curl <= 1.0001f; curl += 0.05f) {
        for (float side = -IndexSpread; side <= IndexSpread; side += 3.0f) attempt(curl, side);
    }
    for (const float step : {0.02f, 0.01f, 0.005f}) {
        bool improved = true;
        for (int pass = 0; pass < RefinePasses && improved; ++pass) {
            improved = false;
            for (const float change : {-step, step}) {
                improved |= attempt(Clamp01(bestCurl + change), bestSide);
                improved |= attempt(bestCurl, Clamp(bestSide + change * IndexSpreadPerCurl, -IndexSpread, IndexSpread));
            }
        }
    }

    const FingerFlex flex = IndexCurve(request.Index, bestCurl);
    FingerTrial trial(pose, target, Finger::Index, bestSide, 0.0f);
    if (request.Index == IndexMode::Rest) {
        // The polish weighs every segment, but only the middle one of a resting finger should touch.
        const FingerFlex laid = trial.LayOnto(flex);
        const float laidMisfit = trial.RestingMisfit(laid);
        const FingerAngles nudged = trial.Nudge3(laid);
        const FingerAngles chosen =
            laidMisfit < trial.RestingMisfit(nudged.Flex) ? FingerAngles{laid, bestSide} : nudged;
        trial.Put(chosen.Flex);
        return chosen;
    }
    trial.Put(flex);
    return {flex, bestSide};
}

}  // namespace OstrelKethra::Client::HandContact
