/*
 * Chooses what the whole body plays on each update and starts the fade into it. UpdateBase tries
 * the cases in a fixed order: death, knock-down, get-up, swimming, air, landing, a running
 * one-shot, a new one-shot and last the resting ground state. The choice goes out through
 * CrossBase, or through PlayBase for a timed one-shot, and both record it in Base and Shot for
 * later updates to read. Dead, Knocked and InAir carry the phase between updates, so that the step
 * that enters a phase runs once.
 */
#include "avatar/driver/BaseLayer.h"

#include <array>
#include <utility>

#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/PlayerAvatar.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {

using namespace AvatarStates;

namespace {

// Taking a frame's time from a float this large leaves it unchanged, so such a one-shot does not
// run out by itself.
constexpr float NeverEnds = 1e9f;
constexpr float FallingSpeed = -4.5f;  // m/s: a body sinking faster is falling.
constexpr float FallingSeconds = 0.45f;
constexpr float RisingSpeed = 2.2f;
constexpr float RisingSeconds = 0.08f;
// The top of a jump passes through this band too, so the speed must stay in it for SettledSeconds.
constexpr float SettledSpeed = 0.6f;
constexpr float SettledSeconds = 0.12f;
// Feet this close over their support stand on it. A walker rises and sinks with a hillside as fast as a jump or a
// fall, but a jump or a fall leaves the ground by more than this before it counts.
constexpr float GroundContact = 0.15f;
constexpr float JumpSpeed = 1.0f;
constexpr float HardLanding = -9.5f;
constexpr float SoftLanding = -2.5f;
constexpr float LandingRunSpeed = 1.5f;
constexpr float CutSpeed = 1.2f;
constexpr float CutFade = 0.18f;  // Seconds from a one-shot cut by moving to the ground state.
constexpr float JumpFade = 0.08f;
constexpr float FallFade = 0.25f;  // Stepping off an edge.
constexpr float RecentHit = 1.5f;
constexpr int DeathVariantFrames = 600;

constexpr std::array<int, 9> GaitStates{H("Locomotion"),      H("LocomotionB"), H("LocomotionC"),
                                        H("LocomotionHurt"),  H("Crouch"),      H("Swim"),
                                        H("LocomotionRifle"), H("CrouchRifle"), H("LocomotionPistol")};

}  // namespace

bool BaseLayer::Has(int state) const {
    const Platform::Animator* animator = _avatar.Animator();
    return animator && animator->HasState(LBase, state);
}

void BaseLayer::Start(int locoVariant, float phase) {
    Loco = locoVariant;
    if (Platform::Animator* animator = _avatar.Animator()) animator->Play(LBase, Loco, phase);
    Base = Loco;
}

void BaseLayer::Reset() {
    // No longer the state that was running, so the next CrossBase to that state is not skipped as
    // a repeat.
    Base = -1;
    Shot = 0;
    Dead = false;
    InAir = false;
    Knocked = false;
}

void BaseLayer::CrossBase(int state, float fade) {
    // Callers ask for the same state on every update; a repeat must neither restart the fade nor
    // clear a running Shot.
    if (state == Base) return;
    if (std::exchange(Afresh, false)) fade = 0.0f;
    if (Platform::Animator* animator = _avatar.Animator()) animator->CrossFade(LBase, state, fade);
    Base = state;
    Shot = 0;
}

void BaseLayer::PlayBase(int state, float fade, float speed, float duration, float start, bool cutOnMove,
                         float minTime) {
    // Leaves Base and Shot as they were. Has is also false without an animator, which is what
    // allows the dereference below.
    if (!Has(state)) return;
    Platform::Animator& animator = *_avatar.Animator();
    animator.SetFloat(BaseSpeed, speed);
    if (std::exchange(Afresh, false)) fade = 0.0f;
    // The start is a share of the clip, turned into seconds here: 0.15 of a 0.83 s clip begins
    // about 0.12 s in.
    animator.CrossFade(LBase, state, fade, start * Len(StateClip(state), 1.0f));
    Base = Shot = state;
    ShotLeft = ShotLen = duration;
    ShotStill = cutOnMove;
    ShotMinTime = minTime;
}

bool BaseLayer::RifleClips() const {
    const HeldSwitch& held = _avatar.Switch();
    return ArmedClips && held.Hold == HoldClass::LongGun && held.Held != ItemId::RocketLauncher && held.Stow < 0.5f &&
           Has(H("LocomotionRifle"));
}

bool BaseLayer::PistolClips() const {
    const HeldSwitch& held = _avatar.Switch();
    return ArmedClips && held.Hold == HoldClass::Handgun && _avatar.Motion().Aim > 0.5f && held.Stow < 0.5f &&
           Has(H("LocomotionPistol"));
}

int BaseLayer::GroundState() const {
    const AvatarMotion& motion = _avatar.Motion();
    // The order decides between overlapping conditions: a wounded body that crouches plays a
    // crouch, and one that walks with a rifle still plays LocomotionHurt.
    if (motion.Crouched) return RifleClips() && Has(H("CrouchRifle")) ? H("CrouchRifle") : H("Crouch");
    if (motion.Wounded) return H("LocomotionHurt");
    if (RifleClips()) return H("LocomotionRifle");
    if (PistolClips()) return H("LocomotionPistol");
    return Loco;
}

float BaseLayer::GaitPhase() const {
    const Platform::Animator* animator = _avatar.Animator();
    if (!animator || !animator->Controller() || animator->IsInTransition(LBase)) return -1.0f;
    const Platform::AnimatorStateInfo state = animator->CurrentState(LBase);
    for (int gait : GaitStates) {
        // Drops the finished cycles: 3.25 becomes 0.25.
        if (gait == state.Hash) return Frac(state.NormalizedTime);
    }
    return -1.0f;
}

bool BaseLayer::GettingUp() const {
    return Shot == H("GetUpStomach") || Shot == H("GetUpBack");
}

bool BaseLayer::OnGround() const {
    const Shared::CollisionWorld* world = _avatar.World();
    const AvatarMotion& motion = _avatar.Motion();
    if (!world || !motion.HasPos) return false;
    const Vector3 feet = motion.LastPos;
    const float support =
        world->Ground(feet.X, feet.Z, feet.Y, Shared::GameConfig::PlayerRadius, Shared::CollisionWorld::DomeStep)
            .Height;
    // Feet slightly below the support count as well: over a support at 2.0, feet at 1.9 or 2.1
    // stand and feet at 2.2 do not.
    return std::abs(feet.Y - support) < GroundContact;
}

// Advances its timers, so it must run once per update. At 60 updates a second, a fast rise off the
// ground counts from the fifth update, and a body in the air counts as landed from the eighth
// settled one.
bool BaseLayer::Airborne(float dt) {
    const float vy = _avatar.Motion().Vy;
    // The world is asked only when the answer matters, so false can also mean that nobody asked.
    const bool grounded = (vy > RisingSpeed || InAir) && OnGround();
    bool airborne = false;
    if (vy > RisingSpeed && !grounded) {
        Rising += dt;
        airborne = Rising > RisingSeconds;
    } else {
        Rising = 0.0f;
    }
    if (!InAir) {
        Settled = 0.0f;
    } else if (std::abs(vy) < SettledSpeed || grounded) {
        Settled += dt;
        airborne = airborne || Settled < SettledSeconds;
    } else {
        Settled = 0.0f;
        airborne = true;
    }
    return airborne;
}

void BaseLayer::UpdateBase(const RemotePlayer& body, float dt, float speed, bool knocked) {
    const AvatarMotion& motion = _avatar.Motion();
    const bool alive = !body.Dead;
    const bool sinking = motion.Vy < FallingSpeed && !motion.Swimming && alive;
    // One update that is slower, on the ground, swimming or dead sets the count back to zero, so
    // only an unbroken fall reaches FallingSeconds.
    Falling = sinking && !OnGround() ? Falling + dt : 0.0f;
    if (Shot != 0) ShotLeft -= dt;

    if (!alive) return UpdateDead(body, dt);
    if (knocked) return UpdateKnocked(dt);
    // Still set from the last update although the knock-down is over, which makes this the one
    // update that starts the get-up.
    if (Knocked) return GetUp();
    if (motion.Swimming) {
        CrossBase(H("Swim"), 0.3f);
        // Cleared without Land, so that falling into water plays no landing and no footstep.
        InAir = false;
        return;
    }
    // Airborne stands first so that its timers advance even when Falling alone would decide.
    if (Airborne(dt) || Falling > FallingSeconds) return UpdateAir(dt);
    if (InAir) return Land(speed);
    if (KeepOneShot(speed, dt)) return;
    if (StartGroundOneShot(speed)) return;
    CrossBase(GroundState(), 0.25f);
}

void BaseLayer::UpdateDead(const RemotePlayer& body, float dt) {
    if (!Dead) {
        Death = PickDeath(body.Crouched);
        // The speed fits the clip into 1.6 s: one of 2.5 s plays at about 1.56.
        PlayBase(Death, 0.1f, Len(StateClip(Death), 2.5f) / 1.6f, NeverEnds, 0.0f, false);
        DeadTime = 0.0f;
    }
    Dead = true;
    InAir = false;
    Knocked = false;
    DeadTime += dt;
}

void BaseLayer::UpdateKnocked(float dt) {
    if (!Knocked) {
        int state = KnockForward ? H("KnockForward") : H("KnockBackward");
        // A controller without the knock-down states borrows the death that falls the same way,
        // and the speed below then follows that clip's length.
        if (!Has(state)) state = KnockForward ? H("DeathForward") : H("DeathBackward");
        PlayBase(state, 0.1f, Len(StateClip(state), 2.5f) / 1.1f, NeverEnds, 0.0f, false);
        FallDir = Quaternion::FromYaw(KnockYaw) * (KnockForward ? Vector3::Forward : Vector3::Back);
        DeadTime = 0.0f;
    }
    // The body falls and lies as the knock-down's clip has it, so that the get-up is not taken for a landing.
    Knocked = true;
    InAir = false;
    DeadTime += dt;
}

void BaseLayer::GetUp() {
    Knocked = false;
    DeadTime = 0.0f;
    _avatar.RiseFromLying();
    const int state = KnockForward ? H("GetUpStomach") : H("GetUpBack");
    // Plays the first 80% of the clip in GetUpSeconds: 6.7 s gives a speed of 3.35. Moving may cut
    // it only after 0.8 s.
    PlayBase(state, 0.25f, Len(StateClip(state), 6.7f) * 0.8f / GetUpSeconds, GetUpSeconds, 0.0f, true, 0.8f);
}

void BaseLayer::UpdateAir(float dt) {
    const float vy = _avatar.Motion().Vy;
    if (!InAir) {
        AirTime = MinVy = 0.0f;
        InAir = true;
        _avatar.Facing().StopTurn();
        // Read now, because starting the jump or the fall overwrites Shot.
        const bool gettingUp = GettingUp();
        const float fade = vy > JumpSpeed ? JumpFade : FallFade;
        if (vy > JumpSpeed) {
            PlayBase(H("JumpUp"), fade, Len("jump_up", 0.83f) / 0.32f, 0.32f, 0.15f, false);
        } else {
            CrossBase(H("Fall"), fade);
        }
        // A get-up left for the air is over: the body stands by the end of the fade, not of the clip it left.
        if (gettingUp) _avatar.StandUpWithin(fade);
    }
    AirTime += dt;
    MinVy = Min(MinVy, vy);
    // The take-off keeps its 0.32 s; UpdateBase counts ShotLeft down.
    if (Shot == H("JumpUp") && ShotLeft > 0.0f) return;
    const int state = AirTime > 1.1f || vy < -11.0f ? H("FallLong") : H("Fall");
    CrossBase(state, Base == H("JumpUp") ? 0.15f : 0.4f);
}

void BaseLayer::Land(float speed) {
    InAir = false;
    // Judged by the fastest sinking in the air, as the present speed may already be near zero. A
    // MinVy of -10 lands hard; -5 plays LandSoft for a slow body, while a running one keeps its
    // gait with a LandDip of about 0.56.
    if (MinVy < HardLanding) {
        PlayBase(H("LandHard"), 0.08f, 1.15f, 1.1f, 0.0f, true, 0.45f);
    } else if (speed < LandingRunSpeed && MinVy < SoftLanding) {
        PlayBase(H("LandSoft"), 0.06f, 1.5f, 0.42f, 0.42f, true);
    } else {
        LandDip = Clamp01(MinVy / -9.0f);
        CrossBase(GroundState(), 0.12f);
    }
    if (MinVy < SoftLanding) _avatar.Footstep(PlayerAvatar::LandingFoot, Clamp01(MinVy / -10.0f));
}

bool BaseLayer::KeepOneShot(float speed, float dt) {
    (void)dt;
    if (Shot == 0) return false;
    // ShotLen less ShotLeft is the time played so far.
    const bool cut = speed > CutSpeed && ShotStill && ShotLen - ShotLeft > ShotMinTime;
    if (Shot == H("IdleLook")) {
        // An idle look yields to aiming, an upper-body action or a turn as well as to movement.
        const bool interrupted = speed > AvatarMotion::StillSpeed || _avatar.Motion().Aim > 0.2f ||
                                 _avatar.Upper().ActionRunning() || _avatar.Facing().Turning();
        if (!interrupted) return true;
        Shot = 0;
        CrossBase(GroundState(), CutFade);
        return false;
    }
    if (ShotLeft > 0.0f && !cut) return true;
    const bool gettingUp = GettingUp();
    Shot = 0;
    const float fade = cut ? CutFade : 0.3f;
    CrossBase(GroundState(), fade);
    // Walked off before the get-up ends, the body stands by the end of the fade, not of the clip it left.
    if (gettingUp && cut) _avatar.StandUpWithin(fade);
    return false;
}

bool BaseLayer::StartGroundOneShot(float speed) {
    AvatarMotion& motion = _avatar.Motion();
    const bool busy = _avatar.Upper().ActionRunning();
    if (speed < 0.5f && motion.PeakSpeed > 3.6f && !motion.Crouched && motion.Aim < 0.3f && !busy) {
        // Spent here, so that one run gives one stop.
        motion.PeakSpeed = 0.0f;
        PlayBase(H("RunStop"), 0.1f, 1.25f, 0.5f, 0.12f, true);
        return true;
    }
    // StillTime back at zero while PrevStill is above 0.6 marks the first step after a rest.
    if (motion.StillTime == 0.0f && speed < 2.2f && PrevStill > 0.6f && !motion.Crouched && motion.Aim < 0.3f) {
        PrevStill = 0.0f;
        PlayBase(H("WalkStart"), 0.12f, 1.6f, 0.35f, 0.2f, false);
        return true;
    }
    PrevStill = motion.StillTime;
    const bool calm =
        !motion.Crouched && motion.Aim < 0.1f && !busy && _avatar.Hold() == HoldClass::Unarmed && !motion.Wounded;
    if (motion.StillTime > IdleLookIn && calm) {
        // Counted in still time: a look that starts at 20 s puts the next between 38 and 58 s.
        IdleLookIn = motion.StillTime + 18.0f + 20.0f * static_cast<float>(_avatar.Random().NextUnit());
        PlayBase(H("IdleLook"), 0.6f, 1.0f, Len("idle_look", 11.0f) - 0.6f, 0.0f, true);
        return true;
    }
    if (motion.StillTime == 0.0f) IdleLookIn = 10.0f + 14.0f * static_cast<float>(_avatar.Random().NextUnit());
    return false;
}

int BaseLayer::PickDeath(bool crouched) {
    const Node* model = _avatar.Model();
    const Vector3 fwd = model->Forward().Flat().Normalized();
    const Vector3 right = Vector3::Cross(Vector3::Up, fwd);
    if (crouched) {
        FallDir = fwd;
        return H("DeathCrouch");
    }

    // Candidates stand in order of preference: up to two that suit a recent hit, one varied, then
    // five fixed ones. That makes eight at most, so a longer list needs a larger array.
    std::array<int, 9> candidates{};
    std::size_t count = 0;
    const UpperLayer& upper = _avatar.Upper();
    if (_avatar.Now() - upper.HitAt < RecentHit) {
        const float f = Vector3::Dot(fwd, upper.HitFrom);
        const float r = Vector3::Dot(right, upper.HitFrom);
        if (upper.HitHead && f > 0.0f) candidates[count++] = H("DeathKnees");
        // The larger part decides: f of 0.8 with r of 0.3 gives DeathBackward, f of 0.2 with r of
        // 0.9 gives DeathLeft.
        if (std::abs(f) >= std::abs(r)) {
            candidates[count++] = f > 0.0f ? H("DeathBackward") : H("DeathForward");
        } else {
            candidates[count++] = r > 0.0f ? H("DeathLeft") : H("DeathRight");
        }
    }
    // The variant moves on every 600 frames and differs between neighbouring ids: id 4 at frame
    // 1300 gives (4 + 2) % 3 = 0, DeathBackward.
    const int variant = (_avatar.Id() + Platform::Time::FrameCount() / DeathVariantFrames) % 3;
    candidates[count++] = variant == 0 ? H("DeathBackward") : variant == 1 ? H("DeathForward") : H("DeathKnees");
    for (int state : {H("DeathBackward"), H("DeathForward"), H("DeathLeft"), H("DeathRight"), H("DeathKnees")}) {
        candidates[count++] = state;
    }

    for (std::size_t i = 0; i < count; ++i) {
        const int state = candidates[i];
        const bool knees = state == H("DeathKnees");
        const Vector3 direction = state == H("DeathBackward") ? -fwd
                                  : state == H("DeathLeft")   ? -right
                                  : state == H("DeathRight")  ? right
                                                              : fwd;
        if (Has(state) && Room(direction, knees ? 1.0f : 1.7f)) {
            FallDir = direction;
            return state;
        }
    }
    // Nothing fits, but the caller needs a state, so this one is returned without regard to room.
    FallDir = fwd;
    return H("DeathKnees");
}

bool BaseLayer::Room(Vector3 direction, float length) const {
    const Shared::CollisionWorld* world = _avatar.World();
    if (!world) return true;
    constexpr float Margin = 0.15f;
    const Vector3 feet = _avatar.Model()->Position();
    // Two slanting probes must both be clear: a low one over the full length for obstacles near
    // the floor, and a higher one over 0.7 of it. For a length of 1.7 the higher one ends 1.19
    // away.
    const Vector3 low = feet + direction * length + Vector3::Up * 0.21f;
    if (world->SegmentBlocked(ToVec3(feet + Vector3::Up * 0.35f), ToVec3(low), Margin)) return false;
    const Vector3 high = feet + direction * (0.7f * length) + Vector3::Up * 0.54f;
    return !world->SegmentBlocked(ToVec3(feet + Vector3::Up * 0.9f), ToVec3(high), Margin);
}

}  // namespace OstrelKethra::Client
