#include "hands/solver/FingerFit.h"

#include <optional>

#include "hands/solver/Closing.h"
#include "hands/solver/FingerTrial.h"
#include "hands/solver/SegmentContacts.h"

namespace OstrelKethra::Client::HandContact {
namespace {

constexpr float SkinReach = 0.03f;  // The farthest that a segment's skin lies from its bone.
// A segment without skin points is tested as spheres along its bone, the last one smaller.
constexpr std::array Samples{0.3f, 0.55f, 0.8f, 1.0f};
constexpr float TipRadiusShare = 0.8f;
constexpr float SphereRange = 0.006f;  // Metres beyond a sphere's surface that its distance is still told apart.

constexpr float DeepPenetration = 0.003f;  // Metres.
// Of a finger whose tip bends with its middle joint, the most that its worst segment may be from resting, in metres,
// before a straighter tip is tried as well.
constexpr float FistTipMisfit = 0.0025f;
// Metres that its skin may lie in the item, where with its tip free it would lie no deeper, read on the item's exact
// surface: a millimetre within what the check of the drawn skin allows, as the skin points are fewer.
constexpr float FistTipDepth = 0.002f;
constexpr float MostSpread = 8.0f;  // Degrees to either side.
// A closing fit that leaves no segment further off than this, in metres, is kept without a search. It stays a quarter
// of a millimetre inside the 2 mm beyond resting that a holding finger is allowed, which the skin points that the fits
// read can miss on the whole skin: kept at 2 mm, the first-person pipe shotgun's ring stood with its tip 3.0 mm off
// its grip in 2 of 12 plays of the finger check, and its little finger's root up to 3.2 mm off round where the hand
// rests.
constexpr float GoodEnough = 0.00175f;
// The lattice's fit replaces a closing one only where it is better by more than this, in metres: where the two are
// about as good, the closing one stays, whichever of them a hair's change in the hand's place would favour.
constexpr float ClearlyBetter = 0.0005f;

constexpr float IndexSpread = 6.0f;          // Degrees to either side.
constexpr float IndexSpreadPerCurl = 50.0f;  // Degrees that a search step of the curl is worth.
constexpr float IndexPenetrationCost = 30000.0f;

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

float MeasuredContact(const HandPose& pose, const GripTarget& target, int joint) {
    if (!pose.Rig().Skin[joint]->Empty()) {
        const NearbyTarget nearby(target, pose.A(joint), pose.B(joint), SkinReach, SkinRange);
        return pose.Nearest(*pose.Rig().Skin[joint], [&](Vector3 point) { return nearby.Distance(point); });
    }
    return SpheresClearance(pose, joint, [&](Vector3 centre, float range) { return target.Distance(centre, range); });
}

}  // namespace

float SegContact(const HandPose& pose, const GripTarget& target, int joint) {
    return SegmentContacts::Of(pose, target, joint, [&] { return MeasuredContact(pose, target, joint); });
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
