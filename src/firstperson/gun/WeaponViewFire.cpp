// The own shot: recoil and aim kick, the slide or bolt cycle, the cylinder, the shot's effects; the rack after a draw;
// and the predicted magazine.
#include <algorithm>
#include <cmath>

#include "audio/GameAudio.h"
#include "base/Math.h"
#include "effects/WeaponFx.h"
#include "firstperson/gun/WeaponView.h"
#include "meshes/motion/Ease.h"
#include "net/client/GameClient.h"
#include "platform/math/Rand.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/combat/GunLooks.h"
#include "shared/core/Items.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/view/ViewMotion.h"

namespace OstrelKethra::Client {
namespace {

// Caps both the ray and the drawn length, whatever range the item states.
constexpr float MaxTracerRange = 300.0f;
// A shot with eight pellets still draws three tracers and casts three rays.
constexpr int MaxTracersPerShot = 3;
// Compared with the draw's start value in BeginRack, so the rack begins shortly before the gun is
// fully up.
constexpr float RackAt = 0.85f;  // Of the draw.
constexpr float BoltCycleTilt = 0.4f;

}  // namespace

int WeaponView::Mag(int slot) {
    return _mags.Mag(_client.Inv, slot);
}

void WeaponView::SetPredicted(int slot, int rounds) {
    _mags.SetPredicted(_client.Inv, slot, rounds);
}

// The round is taken off before the check for a shown gun, so third-person shots count too, and
// before CycleAfterShot, which reads Mag to learn whether this shot was the last. The count stops
// at zero.
void WeaponView::Fire(int slot, bool aiming, bool moving, bool crouched) {
    SetPredicted(slot, std::max(0, Mag(slot) - 1));
    if (!_cur) {
        if (ThirdPersonShot) ThirdPersonShot();
        return;
    }
    // Has to come before CycleAfterShot: a running rack owns _clip, and cancelling it later would
    // also wipe the bolt cycle that this shot has just started.
    CancelRack();
    const WeaponStats& stats = *_cur->W;
    const WeaponRig& rig = _cur->Rig();
    _kick.Shot(rig, stats, aiming, crouched, Time::Now());
    if (_cur->Cylinder) ++_cur->CylinderStep;
    CycleAfterShot(rig, stats, slot);
    ShotEffects(rig, stats, aiming, moving, crouched);
}

// Breech and rocket guns have nothing to cycle. Tube guns play the bolt clip, but not after the
// last round. The others throw the slide, provided the rig gives it any travel.
void WeaponView::CycleAfterShot(const WeaponRig& rig, const WeaponStats& stats, int slot) {
    const float cooldown = stats.Cooldown();
    switch (rig.Style) {
        case ReloadStyle::Breech:
        case ReloadStyle::Rocket: return;
        case ReloadStyle::Tube:
            _slide = 0.0f;
            if (Mag(slot) < 1) return;
            _clip = ReloadClip::BoltCycle();
            _cycleT = 0.0f;
            _clipPrevT = 0.0f;
            // A cooldown of 1 s gives a 0.88 s bolt cycle; one of 0.3 s would give 0.264 s and is
            // raised to 0.4 s.
            _cycleDur = std::max(0.4f, cooldown * 0.88f);
            return;
        default:
            if (rig.SlideTravel == Vector3::Zero) return;
            _cycleShot = 0.0f;
            // Matters for the locked slide: StepShotCycle leaves _slide alone while _slideHeld is
            // set, so the fully open value must already be in place here.
            _slide = 1.0f;
            _cycleShotDur = std::clamp(cooldown * 0.85f, 0.06f, 0.14f);
            _slideHeld = rig.LocksOpen && Mag(slot) == 0;
            return;
    }
}

// Each kind of weapon leaves at its own point: arrows before the flash, flares after flash and
// case, projectiles after the back blast. Only the remaining guns update Spread and draw tracers;
// after the other kinds Spread keeps its old value.
void WeaponView::ShotEffects(const WeaponRig& rig, const WeaponStats& stats, bool aiming, bool moving, bool crouched) {
    Node& root = *_cur->Root;
    const Vector3 muzzle = root.TransformPoint(_cur->Muzzle);
    const Vector3 forward = root.TransformDirection(Vector3::Forward);
    if (stats.Arrow) {
        GunObject::Show(_cur->Mag, false);
        return;
    }
    const MuzzleClass muzzleClass = GunLooks::ClassOf(_cur->Item);
    // An aimed shot passes 1 even if the sights are still coming up; otherwise the current blend
    // is used.
    _fx->MuzzleFlash(muzzle, forward, rig.Flash * (stats.Projectile ? 1.6f : 1.0f), true, aiming ? 1.0f : _aim,
                     muzzleClass);
    // A rig with a near-zero ejection direction throws no case, which also keeps Normalized away
    // from a zero vector.
    if (rig.EjectDir.LengthSq() > 0.01f) {
        const Vector3 direction = root.TransformDirection(rig.EjectDir.Normalized()) + Rand::InsideUnitSphere() * 0.15f;
        const Vector3 velocity = forward * 0.2f + direction * Rand::Range(2.2f, 3.2f);
        _fx->Eject(root.TransformPoint(rig.Eject), velocity, root.Rotation() * Quaternion::Euler(0.0f, 90.0f, 0.0f),
                   rig.CaseLength, rig.CaseRadius, 1.0f);
    }
    if (stats.Flare) {
        GunObject::Show(_cur->Mag, false);
        return;
    }
    if (stats.Projectile) {
        GunObject::Show(_cur->Mag, false);
        _fx->BackBlast(root.TransformPoint({0.0f, 0.0f, -0.64f}), -forward, 2.0f, true);
        return;
    }
    // Tracers scatters its pellets by this value, so it must be set first.
    Spread = Weapons::Spread(stats, aiming, moving, crouched);
    Tracers(stats, muzzle);
}

// The ray starts at the eye but the tracer is drawn from the muzzle to where that ray ends, so
// both meet at the aimed point. Without a world or a hit, it ends at full range.
void WeaponView::Tracers(const WeaponStats& stats, Vector3 muzzle) {
    const MuzzleRecipe recipe = GunLooks::Get(GunLooks::ClassOf(_cur->Item), _fx->Tier());
    // Counted before the early return, so shots without a tracer still advance the cadence.
    const int round = NextRound(_client.MyId);
    if (!GunLooks::Tracer(recipe, round) || stats.Pellets <= 0 || !_cam) return;
    const float range = std::min(Items::Get(_cur->Item).Range, MaxTracerRange);
    const Vector3 eye = _cam->GetNode()->Position();
    for (int pellet = 0; pellet < std::min(stats.Pellets, MaxTracersPerShot); ++pellet) {
        const Vector3 direction =
            ToVector3(Weapons::Scatter(_client.Yaw, _client.Pitch, Spread, Rand::Value(), Rand::Value()));
        const std::optional<RayHit> hit =
            _client.World ? _client.World->Raycast(ToVec3(eye), ToVec3(direction), range) : std::nullopt;
        const Vector3 end = hit ? Vector3{hit->X, hit->Y, hit->Z} : eye + direction * range;
        _fx->Tracer(muzzle, end, stats.Velocity, recipe.TracerBrightness);
    }
}

void WeaponView::DryFire() {
    if (!_cur) return;
    _kick.DryFire(_cur->Rig());
    DryFireFlash = 1.0f;
    GameAudio::DryFire();
}

// The slide opens during the first 30% of the cycle and closes over the rest. With a 0.1 s cycle
// it is 0.75 open at 0.015 s and half closed at 0.065 s. The clock also runs while the slide is
// held, so a hold released after the cycle's end shuts it on the next step.
void WeaponView::StepShotCycle(float dt) {
    _cycleShot += WeaponFx::Freeze ? 0.0f : dt;
    if (_slideHeld) return;
    const float m = _cycleShot / _cycleShotDur;
    if (m >= 1.0f)
        _slide = 0.0f;
    else if (m < 0.3f)
        _slide = Ease::OutQuad(m / 0.3f);
    else
        _slide = 1.0f - Ease::InOutSine((m - 0.3f) / 0.7f);
}

// Expects a shown gun, as _cur is not checked. The rack's spin is added only to the drawn
// rotation, so it never disturbs the damped angle.
void WeaponView::StepCylinder(float dt) {
    if (!_cur->Cylinder) return;
    const int chambers = std::max(1, _cur->W ? _cur->W->MagSize : 1);
    // Step and angle drop a full turn together. With six chambers at 300 degrees, step 6 becomes 0
    // and the angle -60, so the cylinder still turns 60 forward instead of 300 back.
    if (_cur->CylinderStep >= chambers) {
        _cur->CylinderStep -= chambers;
        _cur->CylinderAngle -= 360.0f;
    }
    const float target = static_cast<float>(_cur->CylinderStep) * 360.0f / static_cast<float>(chambers);
    _cur->CylinderAngle = ViewMotion::Damp(_cur->CylinderAngle, target, 28.0f, dt);
    _cur->Cylinder->SetLocalRotation(_cur->CylinderRest *
                                     Quaternion::Euler(0.0f, 0.0f, _cur->CylinderAngle + RackSpin()));
}

// The delay is the time the draw needs from drawStart to RackAt: from 0 it is 0.85 / 2.8, about
// 0.3 s. A draw that starts beyond RackAt racks without delay.
void WeaponView::BeginRack(ItemId item, float drawStart) {
    CancelRack();
    _rack.Begin(item, std::max(0.0f, (RackAt - drawStart) / EquipRate));
    if (_rack.Pending() && _cur) _rackClip = ReloadClip::Rack(item);
}

// Lends the rack's clip to _clip and drives _cycleT from the rack's own progress. Aiming,
// reloading, a changed gun or a frozen reload ends it early.
void WeaponView::StepRack(float dt, bool aiming, bool reloading) {
    if (!_rack.Pending()) return;
    if (aiming || reloading || !_cur || _cur->Item != _rack.Item || ReloadFreeze >= 0.0f) {
        CancelRack();
        return;
    }
    // Read before Step, to recognise the frame in which the rack ends and hand _clip back.
    const bool wasRunning = _rack.Running();
    if (_rack.Step(dt)) GameAudio::Rack(_rack.Item, std::nullopt, true);
    if (_rack.Running()) {
        if (!_rackClip) _rackClip = ReloadClip::Rack(_rack.Item);
        _clip = _rackClip;
        _clipIsRack = true;
        _cycleT = _rack.Progress();
    } else if (wasRunning && _clipIsRack) {
        _clip.reset();
        _clipIsRack = false;
        _rackClip.reset();
        _cycleT = -1.0f;
    }
}

// Clears _clip only if the running rack owns it, so a reload or bolt cycle clip survives the call.
void WeaponView::CancelRack() {
    const bool running = _rack.Running();
    _rack.Cancel();
    if (running && _clipIsRack) {
        _clip.reset();
        _cycleT = -1.0f;
    }
    _clipIsRack = false;
    _rackClip.reset();
}

float WeaponView::RackSpin() const {
    if (!_rack.Running() || !_rackClip || _rackClip->Spin.Empty()) return 0.0f;
    return _rackClip->Spin.At(std::max(0.0f, _rack.Progress()));
}

// The rack clip tilts the gun in full, any other cycle by the reduced share.
float WeaponView::CycleTiltScale() const {
    return _rack.Running() && _clipIsRack ? 1.0f : BoltCycleTilt;
}

// NextRound stores one more than the index it returns: after three shots the count is 3 and the
// last index 2. A shooter not yet counted gives 0.
int WeaponView::LastRound(int shooter) const {
    const auto found = _rounds.find(shooter);
    return found == _rounds.end() ? 0 : found->second - 1;
}

}  // namespace OstrelKethra::Client
