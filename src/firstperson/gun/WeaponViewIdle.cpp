// The idle fidgets on the shown gun: when one may begin, which fit, and how the playing one moves the gun and hands.
#include "firstperson/ViewModel.h"
#include "firstperson/fidget/IdleFidget.h"
#include "firstperson/gun/WeaponView.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BusyAfterShot = 0.6f;  // Seconds.
// Slightly above 0, so a blend that has almost settled doesn't block a fidget.
constexpr float StillAim = 0.01f;
constexpr float StillSprint = 0.05f;

GunFidgetPlayer::Parts PartsOf(const Gun& gun) {
    return {.Mag = gun.Mag.Get(),
            .Slide = gun.Slide.Get(),
            .Extra = gun.Extra.Get(),
            .HasCylinder = gun.Cylinder.Get() != nullptr,
            .MagGrab = gun.MagGrab,
            .SlideGrab = gun.SlideGrab,
            .CoverGrab = gun.CoverGrab,
            .Muzzle = gun.Muzzle,
            .Handgun = gun.Handgun};
}

// Empty when there is no view model or it has no grip for that hand.
std::optional<Pose> RestGrip(bool left) {
    const ViewModel* model = ViewModel::Main();
    Pose grip;
    if (!model || !model->GunRestGrip(left, grip)) return std::nullopt;
    return grip;
}

}  // namespace

// Without a gun this returns false, so it doesn't show by itself that a fidget can play; IdleFits
// rejects that case through a null player. A shot 0.5 s ago still counts as busy, one 0.7 s ago
// doesn't.
bool WeaponView::IdleBusy() const {
    if (!_cur) return false;
    const bool clipPlays = _clip && ClipShare(Reloading()) >= 0.0f;
    const bool justShot = Time::Now() - _kick.LastShot() < BusyAfterShot;
    return Reloading() || clipPlays || _holster >= 0.0f || _equip < 1.0f || _aim > StillAim || _sprint > StillSprint ||
           _rack.Pending() || justShot || ReloadFreeze >= 0.0f;
}

bool WeaponView::IdleFits(const IdleFidgets::Fidget& fidget) {
    GunFidgetPlayer* player = IdlePlayer();
    return player && player->Fits(fidget, Mag(_slot) > 0, _slideHeld);
}

// The player is tied to the gun's root node. When another gun is shown the old player is released
// and destroyed, so callers shouldn't keep the pointer across a switch.
GunFidgetPlayer* WeaponView::IdlePlayer() {
    if (!_cur) return nullptr;
    if (_idle && _idle->Root() == _cur->Root.Get()) return _idle.get();
    ReleaseIdle();
    _idle = std::make_unique<GunFidgetPlayer>(_cur->Item, _cur->Rig(), _cur->Root.Get(), PartsOf(*_cur));
    return _idle.get();
}

std::unique_ptr<GunFidgetPlayer> WeaponView::IdlePlayerFor(ItemId item, Node* root) {
    if (!root || !WeaponModels::Has(item)) return nullptr;
    const Gun gun = GunObject::Describe(item, root);
    return std::make_unique<GunFidgetPlayer>(item, gun.Rig(), root, PartsOf(gun));
}

// Must run before IdleGunHands, which relies on _idleOn from the same frame. A reload or any
// playing clip takes precedence, and the fidget is then released once, on the first frame it gives
// way.
void WeaponView::IdleGunPose(Pose& pose) {
    const bool clipPlays = _clip && ClipShare(Reloading()) >= 0.0f;
    if (!_cur || !IdleFidget::On(_cur->Item) || Reloading() || clipPlays) {
        if (_idleOn) ReleaseIdle();
        _idleOn = false;
        return;
    }
    // IdlePlayer can't be null here, since _cur was checked above.
    IdlePlayer()->PoseGun(*IdleFidget::Current(), IdleFidget::Share(), IdleFidget::Weight(), pose);
    _idleOn = true;
}

// Replaces both hand targets, so it must follow whatever else sets them in the frame. Current is
// tested again because it is dereferenced below.
void WeaponView::IdleGunHands() {
    if (!_idleOn || !_cur || !_idle || !IdleFidget::Current()) return;
    const GunFidgetPlayer::Hands hands = _idle->Apply(*IdleFidget::Current(), IdleFidget::Share(), IdleFidget::Weight(),
                                                      RestGrip(true), RestGrip(false));
    LeftHand = hands.Left;
    RightHand = hands.Right;
}

// The player object stays, so IdlePlayer can reuse it while the same gun is shown.
void WeaponView::ReleaseIdle() {
    if (_idle) _idle->Release();
}

}  // namespace OstrelKethra::Client
