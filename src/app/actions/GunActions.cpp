/*
 * Turns trigger pulls into shots, dry clicks or reloads for the gun in the current hotbar slot.
 * FireGun first settles whether the gun is up, then whether the pull counts, then the shared
 * attack clock, then the magazine. A shot goes to the server and is also shown at once through the
 * weapon view, the sound and, for arrow launchers, a predicted projectile. NoteSprint and
 * GunStopsSprint tie this to movement: recent sprinting delays fire, and trying to fire holds off
 * sprinting.
 */
#include "app/actions/GunActions.h"

#include <utility>

#include "app/Notices.h"
#include "app/PlayState.h"
#include "app/actions/AttackClock.h"
#include "audio/GameAudio.h"
#include "firstperson/gun/WeaponView.h"
#include "net/client/GameClient.h"
#include "shared/combat/Ranged.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Items.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float EmptyPullSeconds = 0.25f;
constexpr float AutoReloadRetrySeconds = 0.5f;
constexpr float SprintPoseSeconds = 0.05f;  // The gun stays lowered this long after the last sprinting frame.
constexpr float MovingInput = 0.1f;

}  // namespace

ItemId GunActions::AmmoItem() const {
    return Items::Get(_play.HotbarStack().Item).Ammo;
}

int GunActions::SpareRounds() const {
    return _play.Client->Inv.CountOf(AmmoItem());
}

// The view's count for the slot wins over the stack's Ammo, which serves only while there is no
// weapon view.
int GunActions::LoadedRounds() const {
    WeaponView* gun = _play.View->Weapons();
    return gun ? gun->Mag(_play.HotbarSlot) : _play.HotbarStack().Ammo;
}

bool GunActions::Reloading() const {
    const WeaponView* gun = _play.View->Weapons();
    return gun && gun->Reloading();
}

void GunActions::FireGun(bool fresh) {
    if (!_play.InGame() || !_play.HoldingGun() || _play.Client->Dead) return;
    const float now = Time::UnscaledNow();
    // Set before the checks below, so even a pull that cannot fire yet makes GunStopsSprint true.
    // Otherwise continued sprinting would keep renewing _lastSprintSent and the gun would never
    // come up.
    _fireHoldsSprintUntil = now + Weapons::FireHoldsSprint;
    // A fresh pull is kept over the frames in which the gun is still rising, even if the trigger
    // is let go meanwhile. A reload discards it.
    _pendingPull = !Reloading() && (_pendingPull || fresh);
    if (Reloading() || now - _lastSprintSent < Weapons::RaiseSeconds) return;

    const WeaponStats& gun = *Weapons::Get(_play.HotbarStack().Item);
    // The pull is spent here, before the clock is asked, so one made during the cooldown is not
    // saved for later. Automatic guns go on without a pull while the trigger is held.
    const bool pull = std::exchange(_pendingPull, false);
    if ((!pull && gun.Mode != FireMode::Auto) || !_clock.AttackReady()) return;
    if (LoadedRounds() < 1) return PullOnEmpty(pull);

    // A burst is timed from when each shot was due, so that its rate does not depend on the frame rate.
    const bool inBurst = now - _clock.NextAttack < gun.Cooldown();
    // With a cooldown of 0.1, a shot due at 10.00 but fired at 10.03 sets the next to 10.10, not
    // 10.13. After a pause as long as the cooldown or longer, counting restarts from now.
    _clock.NextAttack = (inBurst ? _clock.NextAttack : now) + gun.Cooldown();
    Shoot(gun);
}

void GunActions::PullOnEmpty(bool pull) {
    _clock.WaitToAttack(EmptyPullSeconds);
    if (SpareRounds() > 0) return ReloadGun();
    if (!pull) return;
    if (WeaponView* view = _play.View->Weapons()) view->DryFire();
    HintNoAmmo();
}

void GunActions::Shoot(const WeaponStats& gun) {
    GameClient& client = *_play.Client;
    client.SendAction(_play.HotbarSlot, _play.AimHeld ? ActionFlags::Aiming : 0);
    const bool moving = std::abs(_play.Controls.MoveX) + std::abs(_play.Controls.MoveZ) > MovingInput;
    if (WeaponView* view = _play.View->Weapons())
        view->Fire(_play.HotbarSlot, _play.AimHeld, moving, client.Motor.Crouched);
    GameAudio::OwnShot(gun.Item, _play.View->ThirdPerson(), LoadedRounds());

    const LaunchStats* launch = gun.Arrow ? Ranged::Get(gun.Item) : nullptr;
    if (!launch) return;
    // Positive pitch looks down, so subtracting a positive angle tilts the predicted launch
    // upwards.
    const float pitch = client.Pitch - Ranged::ZeroDeg(launch, launch->MaxSpeed);
    _play.View->PredictOwnShot(gun.Item, launch->MaxSpeed, client.Yaw, pitch);
}

void GunActions::HintNoAmmo() {
    _notices.ShowReachHint("Нет патронов: " + Items::LowerName(AmmoItem()));
}

void GunActions::ReloadGun() {
    if (!_play.InGame() || !_play.HoldingGun() || _play.Swimming()) return;
    const WeaponStats& gun = *Weapons::Get(_play.HotbarStack().Item);
    if (Reloading() || LoadedRounds() >= gun.MagSize) return;
    if (SpareRounds() < 1) return HintNoAmmo();
    _play.Client->SendReload(_play.HotbarSlot);
    if (WeaponView* view = _play.View->Weapons()) view->StartReload(gun.ReloadSeconds);
}

void GunActions::AutoReloadGun() {
    if (!_play.HoldingGun() || _play.Swimming() || _play.Client->Dead || Time::UnscaledNow() < _autoReloadAt) return;
    const WeaponView* view = _play.View->Weapons();
    // The view may still show another item than the slot holds, and LoadedRounds reads the view,
    // so nothing is decided until the two agree.
    if (!view || view->Item() != _play.HotbarStack().Item) return;
    if (!Weapons::AutoReloadDue(LoadedRounds(), SpareRounds(), Reloading(), _clock.AttackReady())) return;
    // Set before the attempt, so a reload that does not take hold is tried again after half a
    // second and not in the next frame.
    _autoReloadAt = Time::UnscaledNow() + AutoReloadRetrySeconds;
    ReloadGun();
}

void GunActions::ApplyRecoil(float dt) {
    WeaponView* view = _play.View->Weapons();
    if (!view) return;
    const Vector2 kick = view->TakeAimKick(dt);
    _play.Controls.Turn(kick.Y, -kick.X);
}

bool GunActions::GunStopsSprint() const {
    return _play.HoldingGun() && (Time::UnscaledNow() < _fireHoldsSprintUntil || _play.AimHeld);
}

// Has to be called with false as well, since the lowered pose ends only when a later call finds
// the last sprint more than 0.05 seconds old.
void GunActions::NoteSprint(bool sprinting) {
    if (sprinting) _lastSprintSent = Time::UnscaledNow();
    const bool lowered = _play.HoldingGun() && Time::UnscaledNow() - _lastSprintSent < SprintPoseSeconds;
    if (WeaponView* view = _play.View->Weapons()) view->SprintHeld = lowered;
}

}  // namespace OstrelKethra::Client
