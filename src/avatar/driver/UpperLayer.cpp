/*
 * Runs the animator's upper-body layer: swings, shots, throws and reloads over whatever the legs
 * are doing. An event picks a state and hands it to PlayUpper, which sets the timers that the
 * update methods then count down each frame. Once no action or hit is left, the layer goes back to
 * the idle of the current hold, and its weight follows what the body is doing. Reloads and
 * gestures keep timers of their own, so they run on even when no upper state plays for them.
 */
#include "avatar/driver/UpperLayer.h"

#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/PlayerAvatar.h"
#include "platform/math/Scalar.h"
#include "shared/combat/Melee.h"
#include "shared/combat/Ranged.h"
#include "shared/combat/Weapons.h"
#include "weapons/WeaponModels.h"
#include "weapons/clips/KeptClips.h"

namespace OstrelKethra::Client {

using namespace AvatarStates;

namespace {

constexpr float LaterIdleLook = 15.0f;  // Seconds of stillness that an action puts off the next idle look.
constexpr float JoltSeconds = 0.3f;
constexpr float FlinchFade = 0.2f;

// Every second swing of a combo is a backhand.
constexpr bool IsBackhand(int swingIndex) {
    return swingIndex % 2 != 0;
}

// Start is where in the clip the swing begins and Speed its playback rate; Duration is how many
// seconds the action keeps the layer, whatever the clip's length.
struct Swing {
    int State;
    float Start, Speed, Duration;
};

Swing ForehandOf(SwingStyle style) {
    switch (style) {
        case SwingStyle::Pick: return {H("Chop"), 0.25f, 1.75f, 0.9f};
        case SwingStyle::Tap: return {H("Chop"), 0.4f, 2.4f, 0.6f};
        case SwingStyle::Slash: return {H("Swing"), 0.75f, 2.4f, 0.7f};
        case SwingStyle::Heavy: return {H("Swing"), 0.6f, 1.8f, 0.95f};
        case SwingStyle::Overhead: return {H("Chop"), 0.2f, 1.6f, 1.0f};
        case SwingStyle::Stab: return {H("KnifeStab"), 0.55f, 2.3f, 0.5f};
        case SwingStyle::Saw: return {H("Chop"), 0.55f, 2.6f, 0.2f};
        default: return {H("Chop"), 0.3f, 2.0f, 0.85f};
    }
}

// The reload of a gun that has a model; null for any other item.
const ReloadClip* GunReload(ItemId item, bool handgun) {
    if (!WeaponModels::Has(item)) return nullptr;
    const WeaponStats* stats = Weapons::Get(item);
    // Between 1 and 5 rounds: a magazine of 30 gives 5, while one of 0, or an item without stats,
    // gives 1.
    const int rounds = stats ? Max(Min(stats->MagSize, 5), 1) : 1;
    return &KeptClips::Reload(item, handgun, rounds);
}

}  // namespace

// Asks for the clips that OnReload and the rack will want for this gun, and drops the results: the
// asking itself is the purpose.
void UpperLayer::KeepClipsReady(ItemId item) {
    const HoldClass hold = HoldSpec::For(item).Class;
    if (!IsGun(hold) || !WeaponModels::Has(item)) return;
    GunReload(item, hold == HoldClass::Handgun);
    KeptClips::Rack(item);
}

bool UpperLayer::Has(int layer, int state) const {
    const Platform::Animator* animator = _avatar.Animator();
    return animator && animator->HasState(layer, state);
}

bool UpperLayer::Alive() const {
    return !_avatar.Base().Dead;
}

void UpperLayer::PlayUpper(int state, float start, float speed, float duration, bool armsFree, float fade) {
    // A state the animator lacks changes nothing, so an action already running goes on. This also
    // covers a missing animator, which the next line relies on.
    if (!Has(LUpper, state)) return;
    Platform::Animator& animator = *_avatar.Animator();
    ActSpeed = speed;
    // A hit stop left from the last action would otherwise slow this one, then end by setting the
    // speed again.
    HitStopLeft = 0.0f;
    // Qualified, because the member of the same name hides the animator's parameter.
    animator.SetFloat(AvatarStates::ActSpeed, speed);
    animator.CrossFade(LUpper, state, fade, start);
    Upper = state;
    ActionLeft = ActionLen = duration;
    ArmsFree = armsFree;
    // A quick action shows at once: from 0.6 the weight needs only 0.05 s more to reach 1, against
    // 0.125 s from zero.
    UpperWeight = Max(UpperWeight, 0.6f);
}

void UpperLayer::UpdateUpper(float dt, bool dead) {
    Platform::Animator* animator = _avatar.Animator();
    ActionLeft -= dt;
    HitLeft -= dt;
    Recoil = Max(0.0f, Recoil - 5.0f * dt);
    if (ThrustLeft > 0.0f) ThrustLeft = Max(0.0f, ThrustLeft - dt);
    if (HitStopLeft > 0.0f) {
        HitStopLeft -= dt;
        // During a hit stop the action creeps at 6% of its speed, 2.4 becoming 0.144, and gets its
        // own speed back in the frame the stop runs out.
        if (animator) animator->SetFloat(AvatarStates::ActSpeed, HitStopLeft > 0.0f ? 0.06f * ActSpeed : ActSpeed);
    }

    const HoldClass hold = _avatar.Hold();
    const int idle = hold == HoldClass::LongGun   ? H("RifleAim")
                     : hold == HoldClass::Handgun ? H("PistolAim")
                                                  : H("Empty");
    const bool acting = ActionLeft > 0.0f || HitLeft > 0.0f;
    // Fades only on a change; starting the idle anew each frame would never let it play.
    if (!acting && Upper != idle) {
        if (animator) animator->CrossFade(LUpper, idle, 0.25f);
        Upper = idle;
    }

    float target = 0.0f;
    // Comes before the acting test, so a swimmer's or a seated body's action still counts down but
    // fades from view.
    if (dead || _avatar.Motion().Swimming || _avatar.Seated()) {
        target = 0.0f;
    } else if (acting) {
        target = 1.0f;
    } else if (idle != H("Empty")) {
        const bool lowReady = AvatarHold::LowReady;
        const float base = _avatar.Base().RifleClips() ? 0.0f : 0.3f;
        // At half aim the weight is 0.3 + 0.7 * 0.5 = 0.65 without rifle clips and 0.5 with them;
        // when low ready is off, a gun is held up in full.
        target = lowReady ? base + (1.0f - base) * Clamp01(_avatar.Motion().Aim) : 1.0f;
    }
    // Quick in and slow out: 0 to 1 takes an eighth of a second, the way back a third.
    UpperWeight = MoveTowards(UpperWeight, target, (target > UpperWeight ? 8.0f : 3.0f) * dt);
    if (animator) animator->SetLayerWeight(LUpper, UpperWeight);

    const bool freed = ActionLeft > 0.0f && ArmsFree;
    // Follows actions played with free arms only: fully released in about 0.07 s, and taken back
    // over 0.25 s once the action ends.
    Release = MoveTowards(Release, freed ? 1.0f : 0.0f, (freed ? 14.0f : 4.0f) * dt);
}

float UpperLayer::UpdateBow(float dt, bool aiming, float aim) {
    // Any other hold leaves the aim as it came and clears the bow, so that the next one does not
    // start half raised.
    if (_avatar.Hold() != HoldClass::Bow) {
        _bow.Raise = 0.0f;
        _bow.Seq = -1.0f;
        return aim;
    }
    const LaunchStats* stats = Ranged::Get(_avatar.HeldItem());
    return _bow.Update(dt, aiming, stats ? stats->DrawSeconds : 1.0f);
}

void UpperLayer::UpdateFlinch(float dt) {
    HeadJolt = Max(0.0f, HeadJolt - dt / JoltSeconds);
    FlinchLeft -= dt;
    Platform::Animator* animator = _avatar.Animator();
    // The jolt and the flinch have counted down by now, so they run out even for a body without
    // this layer.
    if (!animator || animator->LayerCount() <= LFlinch) return;
    const bool shown = _avatar.Near() && Alive();
    // Full weight until the last 0.2 s, then a straight fade: 0.1 s left gives 0.5.
    animator->SetLayerWeight(LFlinch, shown ? Clamp01(FlinchLeft / FlinchFade) : 0.0f);
}

void UpperLayer::StartGesture(Gesture gesture, float length) {
    GestureNow = gesture;
    GestureT = 0.0f;
    GestureLen = length;
}

void UpperLayer::UpdateGesture(float dt) {
    if (GestureNow == Gesture::None) return;
    GestureT += dt;
    if (GestureT >= GestureLen || !Alive()) GestureNow = Gesture::None;
}

void UpperLayer::UpdateReload(float dt) {
    // Negative means no reload. One that lands exactly on zero still counts as running until the
    // next frame.
    if (ReloadLeft < 0.0f) return;
    ReloadLeft -= dt;
    if (ReloadLeft < 0.0f) CancelReload();
}

void UpperLayer::CancelReload() {
    ReloadLeft = -1.0f;
    ReloadClipNow = nullptr;
}

void UpperLayer::OnAttack(int swingIndex) {
    if (!Alive()) return;
    _avatar.Base().ScheduleIdleLook(_avatar.Motion().StillTime + LaterIdleLook);
    const HoldClass hold = _avatar.Hold();
    const ItemId item = _avatar.HeldItem();
    if (hold == HoldClass::Throwable && BaseLayer::ArmedClips && Has(LUpper, H("ThrowGrenade"))) {
        // The rate fits the clip to the action's 0.9 s: one of 2 s plays at 2 / 0.9, about 2.2.
        PlayUpper(H("ThrowGrenade"), 0.1f, Len("throw_grenade_walk", 2.0f) / 0.9f, 0.9f, true, 0.06f);
        return;
    }
    const bool weaponHold = hold == HoldClass::Spear || hold == HoldClass::TwoHandTool || hold == HoldClass::OneHand;
    // A spear, tool or one-hand hold swings even if its item's style is Punch, and ForehandOf then
    // gives it the default chop.
    const bool bare =
        item == ItemId::None || item == ItemId::Count || (!weaponHold && Melee::StyleOf(item) == SwingStyle::Punch);
    if (bare) return Punch();
    // A negative index means that the caller has no count of its own; only then does the local one
    // advance, so that forehand and backhand still alternate.
    if (swingIndex < 0) swingIndex = Swings++;
    Swing(swingIndex);
}

void UpperLayer::Punch() {
    switch (Punches++ % 3) {
        case 0: PlayUpper(H("Jab"), 0.05f, 1.5f, 0.55f, true, 0.06f); break;
        case 1: PlayUpper(H("Punch"), 0.05f, 1.5f, 0.55f, true, 0.06f); break;
        default: PlayUpper(H("Hook"), 0.08f, 1.6f, 0.6f, true, 0.06f); break;
    }
}

void UpperLayer::Swing(int index) {
    const ItemId item = _avatar.HeldItem();
    const HoldClass hold = _avatar.Hold();
    const SwingStyle style = Melee::StyleOf(item);
    if (style == SwingStyle::Thrust) return Thrust();
    if (IsBackhand(index)) {
        if (style == SwingStyle::Saw) return PlayUpper(H("Chop"), 0.55f, 2.6f, 0.2f, true, 0.06f);
        // Without a backhand state, the odd swing falls through to the forehand below.
        if (Has(LUpper, H("Backhand"))) {
            const float windup = Melee::Windup(item);
            const float speed = Clamp(BackhandStrike / Max(windup, 0.05f) * 0.75f, 1.5f, 2.6f);
            const bool heavy = style == SwingStyle::Heavy || hold == HoldClass::TwoHandTool;
            const float duration = heavy ? 0.9f : style == SwingStyle::Tap ? 0.6f : 0.75f;
            // Starts just far enough before the strike that it lands when the windup is over. Were
            // the strike at 0.6 and the windup 0.25 s, the speed would be 0.6 / 0.25 * 0.75 = 1.8
            // and the start 0.6 - 0.45 = 0.15.
            const float start = Max(0.0f, BackhandStrike - windup * speed);
            return PlayUpper(H("Backhand"), start, speed, duration, true, 0.06f);
        }
    }
    const auto forehand = ForehandOf(style);
    if (style == SwingStyle::Stab && !Has(LUpper, forehand.State)) {
        return PlayUpper(H("Punch"), 0.05f, 2.0f, 0.45f, true, 0.06f);
    }
    PlayUpper(forehand.State, forehand.Start, forehand.Speed, forehand.Duration, true, 0.06f);
}

void UpperLayer::Thrust() {
    const bool spear = _avatar.Hold() == HoldClass::Spear;
    if (spear && Has(LUpper, H("SpearStab"))) {
        PlayUpper(H("SpearStab"), 1.0f, 2.2f, 0.8f, false, 0.06f);
    } else {
        // Stands in for a missing spear stab and serves every other thrusting item; only the spear
        // keeps its arms held.
        PlayUpper(H("Punch"), 0.0f, 1.15f, 0.8f, !spear, 0.06f);
    }
    if (spear) ThrustLeft = ThrustTime;
}

void UpperLayer::OnStrikeContact() {
    // A spear's stab plays without free arms, so the hold has to let it in by name.
    const bool holdsOn = ArmsFree || _avatar.Hold() == HoldClass::Spear;
    if (!Alive() || !ActionRunning() || !holdsOn || Upper == H("Throw") || Upper == H("RifleFire")) return;
    HitStopLeft = HitStop;
    // Contact also cuts the follow-through: an action of 0.9 s has at most 0.27 s plus the stop
    // left, and one nearer its end is not made longer.
    ActionLeft = Min(ActionLeft, 0.3f * ActionLen + HitStop);
}

void UpperLayer::OnShot() {
    if (!Alive()) return;
    // Puts the slide and the other parts back to rest before the shot is shown.
    _avatar.Rack().CancelRackTp();
    if (_avatar.Hold() == HoldClass::LongGun) PlayUpper(H("RifleFire"), 0.0f, 1.0f, 0.27f, false, 0.06f);
    if (_avatar.HeldItem() == ItemId::Crossbow) XbowSpent = true;
    // Fades at 5 a second, so a full kick is gone in 0.2 s.
    Recoil = 1.0f;
    ++ShotsSinceReload;
    ShotAt = _avatar.Now();
    _avatar.Base().ScheduleIdleLook(_avatar.Motion().StillTime + LaterIdleLook);
}

void UpperLayer::PlayThrow() {
    if (_avatar.Hold() == HoldClass::Throwable && BaseLayer::ArmedClips && Has(LUpper, H("ThrowGrenade"))) {
        PlayUpper(H("ThrowGrenade"), 0.1f, Len("throw_grenade_walk", 2.0f) / 0.9f, 0.9f, true, 0.06f);
    } else {
        PlayUpper(H("Throw"), ThrowStart, 1.5f, 0.75f, true, 0.06f);
    }
}

void UpperLayer::OnLaunch() {
    if (!Alive()) return;
    const ItemId item = _avatar.HeldItem();
    // Anything launched that is not an arrow leaves the hand as a throw, with no recoil and no
    // shot time.
    if (!Ranged::IsArrow(item)) return PlayThrow();
    Recoil = 0.6f;
    ShotAt = _avatar.Now();
    // The crossbow's shots arrive here, not as shots: this is where it is spent.
    if (item == ItemId::Crossbow) XbowSpent = true;
    if (_avatar.Hold() == HoldClass::Bow) _bow.OnLoose();
}

void UpperLayer::OnReload() {
    const HoldClass hold = _avatar.Hold();
    if (!IsGun(hold) || !Alive()) return;
    const ItemId item = _avatar.HeldItem();
    const WeaponStats* stats = Weapons::Get(item);
    // The lower bound also keeps the division for the clip's rate below away from zero; an item
    // without stats takes 2 s.
    const float seconds = stats ? Clamp(stats->ReloadSeconds, 0.5f, 7.0f) : 2.0f;
    ReloadLeft = ReloadTime = seconds;
    ReloadClipNow = nullptr;
    // Reloading would stop the rack at its next step anyway; doing it here puts the parts to rest
    // before the reload begins.
    _avatar.Rack().CancelRackTp();
    const bool handgun = hold == HoldClass::Handgun;
    ReloadClipNow = GunReload(item, handgun);
    const int state = handgun ? H("PistolReload") : H("RifleReload");
    if (ReloadClips && BaseLayer::ArmedClips && Has(LUpper, state)) {
        // Stretches the body's clip over the reload: 3 s of clip in a 2 s reload plays at 1.5.
        // Without that state the timer and the weapon's own clip still run.
        const float clip = Len(handgun ? "reload_gun_walk" : "reload_rifle_stand", seconds);
        PlayUpper(state, 0.05f, clip / seconds, seconds, false, 0.2f);
    }
}

}  // namespace OstrelKethra::Client
