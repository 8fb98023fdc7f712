// The order of the procedural pass over a fresh animation pose. Each step belongs to the part named at its call.
#include "avatar/arms/HoldState.h"
#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/GesturePose.h"
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/SeatedPose.h"
#include "avatar/pose/Stride.h"

namespace OstrelKethra::Client {
namespace {

// A wounded body's free left hand on its belly: left of, above and in front of the hips, for a 1.8 m body.
constexpr Vector3 BellyFromHips{-0.1f, 0.14f, 0.1f};
constexpr Vector3 BellyAxis{0.3f, 1.0f, 0.0f};
constexpr Vector3 BellyElbow{-0.8f, -0.4f, -0.3f};
constexpr float BellyWeight = 0.85f;
constexpr float ReachedWithin = 0.001f;  // Metres short of its target that a main hand still counts as on it.

// The hands' contact with the held item, from what the pass and the solver know this frame.
void GripContact(const PlayerAvatar& avatar, const AvatarHold& hold, AvatarGrip& grip, float dt, bool down) {
    const HoldResults& solved = hold.Results();
    AvatarGrip::State st;
    st.Hold = avatar.Hold();
    st.Aim = avatar.AimAmount();
    st.Recoil = avatar.Upper().Recoil;
    st.Stow = avatar.Switch().Stow;
    st.SupportCurl = solved.SupportCurl;
    st.Strike = avatar.Upper().Release;
    st.SupportUsed = solved.SupportUsed && !avatar.Interaction().PlanHas(!avatar.Switch().Spec.LeftMain);
    st.Down = down;
    const Node* holder = solved.SupportHolder;
    st.SupportAt = holder ? holder->TransformPoint(solved.SupportLocal) : solved.SupportTarget;
    st.Distance = avatar.Posing ? 0.0f : avatar.CameraDistance();
    st.Placed = solved.MainError <= ReachedWithin ? solved.MainWeight : 0.0f;
    grip.Body = hold.Body;
    grip.Update(st, dt);
}

}  // namespace

HoldState PlayerAvatar::FillHoldState(float dt) const {
    HoldState state;
    const Node* parent = GetNode()->Parent();
    const float parentYaw = (parent ? parent->Forward() : GetNode()->Forward()).Yaw();
    state.Yaw = Quaternion::FromYaw(parentYaw + _spine.ThisPass().YawOffset);
    state.Pitch = _spine.ThisPass().Pitch;
    state.Aim = _motion.Aim;
    state.Action = _upper.Release;
    state.Recoil = _upper.Recoil;
    state.Reload = _upper.Reloading() ? 1.0f - _upper.ReloadLeft / Max(_upper.ReloadTime, 0.1f) : RackHoldT();
    state.Speed = _motion.Speed;
    state.Thrust = _upper.ThrustLeft > 0.0f ? 1.0f - _upper.ThrustLeft / UpperLayer::ThrustTime : 0.0f;
    state.Scale = Scale();
    state.Clip = _upper.ReloadClipNow ? _upper.ReloadClipNow : !_upper.Reloading() ? _rack.Clip() : nullptr;
    state.BowSeq = _upper.Bow().Seq;
    state.BowLoose = _upper.Bow().Loose;
    state.Stow = _switch.Stow;
    if (_switch.DrawnFrom) state.DrawnFrom = ShownHands::IntoWorld(*_switch.DrawnFrom, *GetNode());
    state.Dt = dt;
    state.Stride = Client::Stride(*this);
    state.ClipCarry = AvatarHold::ClipHands ? _spine.ClipArms : 0.0f;
    return state;
}

float PlayerAvatar::RackHoldT() const {
    return !_upper.Reloading() && _rack.Timing().Running() ? _rack.Timing().Progress() : -1.0f;
}

const ReloadClip* PlayerAvatar::RackHoldClip() const {
    return !_upper.Reloading() && _rack.Timing().Running() ? _rack.Clip() : nullptr;
}

void PlayerAvatar::PostPose(float dt) {
    BodyPass(dt);
    HandsPass(dt);
}

void PlayerAvatar::BodyPass(float dt) {
    const bool down = DeadOrDown();
    const bool seated = Seated();
    const bool swimming = _motion.InSwimPose();
    const bool near = _throttle.Near;
    _pass = {down, seated, swimming, near || Posing || Hold() != HoldClass::Unarmed};
    const bool away = seated || swimming;
    // Out of a seat or the water the item comes back into the hands, and the arms take it from where the clip has them.
    if (_awayLastPass && !away && !down && _rising) _rising->TakeArmsBack();
    _awayLastPass = away;
    // Seated or swimming the hands hold nothing: what they held last does not hold on.
    if (away && _holdPose) _holdPose->LetGo();
    const bool rising = TakingBack() && !down && !seated && !swimming;
    if (rising) _rising->Keep();
    const Vector3 right = GetNode()->Right();
    HandFrame::Dt = dt > 0.0f ? dt : HandFrame::SnappingDt;

    _spine.CaptureSpine();
    _swimPose.SmoothSwimSteps(dt);
    const Node* parent = GetNode()->Parent();
    _spine.AimSpring((parent ? parent->Forward() : GetNode()->Forward()).Yaw(), down ? 0.0f : _motion.Pitch, dt);
    _spine.ComputeAim(down, dt);
    if (!seated && !down && near) _spine.BodyLean(right);
    if (AvatarSpine::Flex && !down && Hold() == HoldClass::LongGun && _motion.Aim > 0.001f) _spine.GunSpread(right);
    _spine.BendSpine(right);
    FingersL = FingersR = FingerPose::Relaxed.WithWeight(0.0f);

    bool looked = false;
    if (!down && !seated && !swimming) {
        _spine.HeadToLook();
        looked = true;
    }
    if (seated) {
        SitPose(*this);
    } else if (swimming) {
        _swimPose.SwimPose();
    } else if (!down) {
        StandingBody(dt);
    }
    if (seated || swimming || down) {
        _footLock.Reset();
        _kneeTurn.Reset();
    }
    if (!down && !looked && !seated) _spine.HeadToLook();
    if (_armsLetGo && (down || away || _armsLetGo->EasingStanding())) _armsLetGo->Ease(dt);
    if (rising) _rising->Blend();
    // Arms still on their way back to the item do not hold it yet.
    if (rising && _holdPose && _rising->ArmsShare() < 1.0f) _holdPose->LetGo();
    _spine.MeasureSpine();
    if (_twist && _twist->Active()) _twist->Apply();
    if (_pass.Fingers && _fingers) _fingers->Apply(FingersL, FingersR, dt);
}

void PlayerAvatar::HandsPass(float dt) {
    const auto [down, seated, swimming, fingers] = _pass;
    if (fingers) {
        if (_grip && _holdPose) GripContact(*this, *_holdPose, *_grip, dt, down || seated || swimming);
        _interaction.InteractAfterFingers();
        if (_holdPose && Hold() == HoldClass::Bow && !down && !seated && !swimming) _holdPose->BowAfterPose();
    }
    AfterFingers(down);
    // After the grip, which places the item in the fist anew each pass.
    if (!LayHeldItem()) _lyingItem.Keep(_arms.HeldObject.Get());
    if (!down && !seated && !swimming && _armsLetGo) _armsLetGo->Hold();
    // Seated, swimming or down the hands are where no draw takes an item from: out of a seat or the water the arms
    // are taken back to the item as the body rises.
    if (!down && !seated && !swimming) {
        _shown.Note(_arms, *GetNode());
    } else {
        _shown.Forget();
    }
    if (_face) _face->Update(dt, down);
    _lastSpine = _rig.Spine->LocalRotation();
    _settlePass = false;
}

void PlayerAvatar::StandingBody(float dt) {
    if (_grip) _grip->BeforeHold(_upper.Release, dt);
    // A body still getting up holds its item as the clip has it, as it did lying; the first hold after takes its arms
    // where the solve puts them for the body standing, not from where it last held them before it fell.
    const bool rising = TakingBack() && _rising->ArmsShare() <= 0.0f;
    if (rising) {
        for (HandFrame* arm : {_arms.RightHand.get(), _arms.LeftHand.get()}) {
            if (arm) arm->Unplaced = true;
        }
    }
    if (_holdPose && !rising) {
        _holdPose->Flex = AvatarSpine::Flex;
        _holdPose->Solve(FillHoldState(dt), false);
    }
    GripFingers();
    GesturePose(*this);
    _interaction.InteractBody(dt);
    if (_motion.Wounded) WoundedPose();
    const bool aligning = _throttle.Near && LegAlignment::LegAlign && !_base.InAir;
    if (aligning) {
        _stance.Narrow();
        _legs.AlignLegs(true);
    }
    if (WristFix) Wrists();
    // Thick soles lift the whole body.
    if (_gear && _gear->SoleLift > 0.0f && _rig.Hips) _rig.Hips->Translate(Vector3::Up * _gear->SoleLift);
    const bool planting =
        _throttle.Near && !_base.InAir && FeetOnGround::FeetIK && _world && _base.Shot != AvatarStates::H("PickUp");
    if (planting) {
        _feet.Plant(dt);
    } else {
        _feet.Unplanted();
    }
    if (aligning && _world) _legs.AlignLegs(true);
    HoldFeet(dt, planting && !_interaction.Feet().LegsOwned(), aligning && _world);
    // Last, over the legs as they now stand; a bow hand moved out of them has its wrist turned again.
    if (_holdPose && _holdPose->ClearTheBowOnceMore() && WristFix) Wrists();
    _interaction.InteractArms();
}

// The feet that were set down stay on their spots; the knees that this bends turn back toward the walk. They turn back
// whether or not a foot is held on this pass: turned only while one was, a knee leapt by all that the knee over its
// foot had turned it on the pass the last foot let go, and another's body crouched aside across the steepest slope
// snapped its knee to and fro 8.1 times a second.
void PlayerAvatar::HoldFeet(float dt, bool setDown, bool aligned) {
    const std::optional<LegAlignment::Facing> facing = _legs.FacingNow();
    const bool sidestep = facing && facing->Sidestep;
    _footLock.Hold(dt, setDown, !sidestep);
    if (!aligned) {
        _kneeTurn.Reset();
        return;
    }
    _legs.KneesTowardWalk();
    _kneeTurn.Limit(_rig, *Model(), dt);
}

void PlayerAvatar::WoundedPose() {
    constexpr float Hunch = 12.0f;
    const Vector3 right = GetNode()->Right();
    if (AvatarSpine::Flex) {
        _spine.Spread(right, Hunch);
    } else {
        AvatarSpine::Bend(_rig.Spine, right, 7.0f, 0.0f);
        AvatarSpine::Bend(_rig.Chest, right, 5.0f, 0.0f);
    }
    HandFrame* left = _arms.LeftHand.get();
    const bool handFree = !_switch.Spec.Support && !_switch.Spec.LeftMain;
    if (!left || !handFree || _upper.GestureNow != Gesture::None || _upper.ActionRunning() || !_rig.Hips) return;
    const Quaternion body = GetNode()->Rotation();
    left->Reach(_rig.Hips->Position() + body * (BellyFromHips * Scale()),
                body * HandFrame::Basis(BellyAxis, Vector3::Right), body * BellyElbow, BellyWeight, 0.0f);
    FingersL = FingerPose::Open;
}

void PlayerAvatar::AfterFingers(bool down) {
    if (down || Seated()) return;
    if (!_weaponPose) return;
    const WeaponAfterPose::Reload reload{
        _upper.Reloading() ? 1.0f - _upper.ReloadLeft / Max(_upper.ReloadTime, 0.1f) : -1.0f,
        _upper.ReloadClipNow ? _upper.ReloadClipNow : nullptr};
    if (HeldItem() == ItemId::Crossbow) _weaponPose->CrossbowAfterPose(_arms, reload, _upper.XbowSpent);
    _weaponPose->AmmoAfterPose(_arms, HeldItem(), reload, _upper.ShotsSinceReload);
    _weaponPose->RackAfterPose(_arms, _rack, reload);
}

}  // namespace OstrelKethra::Client
