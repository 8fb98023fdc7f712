/*
 * Keeps copies of an arm's grip and blends from the rest copy towards a target. Apply starts from
 * Rest and FingersRest on each call, not from the last result, so repeated calls don't pile up and
 * weight 0 restores the rest.
 */
#include "firstperson/arms/ViewModelArm.h"

namespace OstrelKethra::Client {
namespace {

constexpr float LetsGoAt = 0.3f;  // From this weight of a target on, the hand has left the item.

void KeepInto(ViewModelArm::KeptGrip& kept, const ViewModelArm& arm) {
    if (arm.Grip)
        kept = {arm.Grip->LocalPosition(), arm.Grip->LocalRotation(), arm.Curl, arm.Radius, arm.Slide, arm.Trigger};
}

}  // namespace

FingerValues ViewModelArm::Curls() const {
    // Per-finger values win outright, so neither Curl nor Trigger counts while they are set.
    if (Fingers) return *Fingers;
    FingerValues curls = AllFingers(Curl);
    if (Trigger) curls[Finger::Index] = TriggerCurl;
    return curls;
}

void ViewModelArm::KeepRest() {
    KeepInto(Rest, *this);
}

void ViewModelArm::KeepDef() {
    KeepInto(Def, *this);
}

void ViewModelArm::Apply(const HandTarget& target) {
    if (!Grip) return;
    const float weight = Clamp01(target.Weight);
    Grip->SetLocalPose(Pose::Lerp({Rest.Pos, Rest.Rot}, {target.Pos, target.Rot}, weight));
    Curl = Lerp(Rest.Curl, target.Curl, weight);
    Radius = Lerp(Rest.Radius, target.Radius, weight);
    Slide = Rest.Slide * (1.0f - weight);
    // At 0.29 the fit and a resting trigger still hold; at exactly 0.3 both end.
    FitOn = weight < LetsGoAt;
    Trigger = FitOn && Rest.Trigger;

    Fingers = FingersRest;
    if (!Fingers) return;
    for (float& curl : *Fingers) curl = Lerp(curl, target.Curl, weight);
}

}  // namespace OstrelKethra::Client
