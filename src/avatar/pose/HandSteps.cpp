// The pass's own steps for the hands: which finger pose each hand takes, and the limits of free wrists.
#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/PlayerAvatar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float StowedSupport = 0.6f;  // Put away further, the support hand lets go.

// Kept by role rather than by side, so the table below needs no left-handed cases; GripFingers
// turns roles into left and right.
struct HandPoses {
    FingerPose Main;
    FingerPose Support;
};

bool Punching(const UpperLayer& upper) {
    using AvatarStates::H;
    // The name alone is not enough: without a running action the hands stay unclenched.
    return upper.ActionRunning() && (upper.Upper == H("Jab") || upper.Upper == H("Punch") || upper.Upper == H("Hook"));
}

HandPoses PosesFor(HoldClass hold, const UpperLayer& upper) {
    const FingerPose none = FingerPose::Relaxed.WithWeight(0.0f);
    switch (hold) {
        case HoldClass::Unarmed: {
            const FingerPose hand = Punching(upper) ? FingerPose::Fist : none;
            return {hand, hand};
        }
        case HoldClass::LongGun: return {FingerPose::Trigger, FingerPose::Cup};
        case HoldClass::Handgun: return {FingerPose::Trigger, FingerPose::Power};
        case HoldClass::Bow: {
            // Either condition hooks the fingers: at Seq 0.2 a Loose of 0.6 still gives Hook,
            // while at 0.2 and 0.5 the hand is Relaxed.
            const bool drawing = upper.Bow().Seq >= 0.3f || upper.Bow().Loose > 0.5f;
            return {FingerPose::Power, drawing ? FingerPose::Hook : FingerPose::Relaxed};
        }
        case HoldClass::Spear:
        case HoldClass::TwoHandTool: return {FingerPose::Power, FingerPose::Power};
        case HoldClass::OneHand: return {FingerPose::Power, none};
        default: return {FingerPose::Pinch, none};
    }
}

}  // namespace

void PlayerAvatar::GripFingers() {
    HandPoses poses = PosesFor(Hold(), _upper);
    // Below zero means no curl is given, as when there is no hold pose; 0 itself is a valid curl
    // and gives the fully open hand.
    const float supportCurl = _holdPose ? _holdPose->Results().SupportCurl : -1.0f;
    if (supportCurl >= 0.0f)
        poses.Support = FingerPose::Lerp(FingerPose::Open, FingerPose::Power, supportCurl).WithWeight(1.0f);
    // Comes after the curl so that it wins over it: a support hand letting go of a stowed item
    // must not keep its grip. At exactly 0.6 the grip still stands.
    if (_switch.Stow > StowedSupport && _switch.HoldsItem()) poses.Support = FingerPose::Relaxed;
    const bool leftMain = _switch.Spec.LeftMain;
    FingersL = leftMain ? poses.Main : poses.Support;
    FingersR = leftMain ? poses.Support : poses.Main;
}

void PlayerAvatar::Wrists() {
    const bool twisted = (_twist && _twist->Active() && ArmTwist::Enabled) || _bakedTwist;
    if (_arms.RightHand) _arms.RightHand->Twisted = twisted;
    if (_arms.LeftHand) _arms.LeftHand->Twisted = twisted;

    const HoldClass hold = Hold();
    const bool mainClamped = hold == HoldClass::Unarmed || !_arms.HeldObject;
    const bool usesSupport = _switch.Spec.Support || hold == HoldClass::Bow;
    // A supporting hand is freed only while the hold pose reports it in use; with no hold pose it
    // stays clamped. A bow counts as supported even where its Spec does not say so.
    const bool supportClamped = usesSupport ? !(_holdPose && _holdPose->Results().SupportUsed) : true;
    const bool leftMain = _switch.Spec.LeftMain;
    // Roles go to sides by the same LeftMain as in GripFingers; were the two to differ, a hand
    // would take one role's fingers and the other's wrist limit.
    if (_arms.RightHand) _arms.RightHand->Wrist(leftMain ? supportClamped : mainClamped, true);
    if (_arms.LeftHand) _arms.LeftHand->Wrist(leftMain ? mainClamped : supportClamped, true);
}

}  // namespace OstrelKethra::Client
