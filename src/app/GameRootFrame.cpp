// The root's frame. Its order matters: each step reads what the earlier ones wrote.
#include "app/GameRoot.h"
#include "app/GameScreens.h"
#include "app/input/AimAssist.h"
#include "app/input/Shortcuts.h"
#include "avatar/views/ThirdPersonView.h"
#include "firstperson/fidget/IdleFidget.h"
#include "net/client/GameClient.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "settings/ScriptHooks.h"
#include "settings/Settings.h"
#include "shared/combat/Weapons.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

// A frame that stalls for two seconds counts as a quarter of a second in all that takes `dt`.
constexpr float LongestFrame = 0.25f;
constexpr float LockClickSeconds = 0.2f;

// A smaller loss of health starts no flash.
constexpr float FeltDamage = 0.01f;
constexpr float FlashPerHit = 0.45f;
constexpr float DamageForFullFlash = 40.0f;
constexpr float FlashFadePerSecond = 2.2f;

// Right in x, forward in y.
Vector2 MoveInput(const Controls& controls) {
    // A scripted move replaces the player's whole input; scripted walking then sets forward to
    // full and leaves the sideways part as it was.
    Vector2 move = Script.Move.value_or(Vector2(controls.MoveX, controls.MoveZ));
    if (Script.Walking) move.Y = 1.0f;
    return move;
}

}  // namespace

// Input is read before the client's update, so the client works with this frame's input. The world
// just left is updated even without a client, so that its deletion can end while the player is in
// the menu.
void GameRoot::Update() {
    _leftWorld.Update();
    _menuCamera->SetEnabled(!InGame() && !Script.PoseEditorOpen);
    // Changes made while paused are written once the pause ends.
    if (Settings::Dirty && !Paused) Settings::Save();
    if (!Client) return SetCursorLocked(false);
    if (Client->State == ClientState::Failed) {
        // The message is copied first, since the shutdown lets go of the client that holds it.
        MenuMessage = Client->Error;
        return ShutDownClient();
    }

    const float dt = Min(Time::UnscaledDeltaTime(), LongestFrame);
    if (InGame()) ReadInput(dt);
    Client->Update(dt);
    Arrive(dt);
    if (!InGame()) return;
    // Arrive may have entered the world after the menu camera was set above.
    _menuCamera->SetEnabled(false);
    UpdateDamageFlash(dt);
    UpdateAim();
    ShowWorld(dt);
}

// The art that every world is drawn with is made while the connection is made and the welcome's world is built.
void GameRoot::Arrive(float dt) {
    // Reads the flag and clears it, so this runs once per world. EnterWorld sets it further down,
    // which puts this in the following frame.
    if (std::exchange(_worldShownNext, false)) {
        _arrivalDetail.Restore();
        if (WorldShown) WorldShown();
    }
    _arrivalDetail.Update(View ? View->Cam() : nullptr, Client->Structures.get());
    if (_arrival) {
        if (_arrival->Step({.Dt = dt, .Held = ShownHeld(), .HeldSlot = HotbarSlot})) EnterWorld();
    } else if (Client->State == ClientState::Connecting) {
        // One clock for both calls: the pool gets help only within what the making has left of
        // this frame's share.
        const FrameRoom roomLeft;
        if (!_lastingArt.Make(roomLeft)) HelpPool(roomLeft);
    }
}

void GameRoot::ReadInput(float dt) {
    Screens->HandleMenuKeys();
    UpdateDoorHold();
    UpdateManageHold();

    const bool modal = IsModal();
    IdleFidget::UiBusy = modal || BuildMode() || Screens->HudEditing() || !Input::HasFocus();
    if (!Client->IsAdmin) {
        AdminOpen = false;
        ThirdPersonView::On = false;
    }

    SetCursorLocked(!modal && !Settings::TouchMode() && Input::HasFocus());
    if (modal) {
        Controls.ReleaseAll();
        AimHeld = false;
        UpdateRanged(true);
    } else {
        Play(dt);
    }
    // Also runs when modal, so that the client receives the released controls and doesn't go on
    // with the last ones.
    HandOverMovement();
}

bool GameRoot::IsModal() const {
    return InventoryShown() || Client->Dead || Paused || AdminOpen || Screens->OwnsInput();
}

void GameRoot::Play(float dt) {
    const bool editing = Screens->HudEditing();
    const bool seated = Client->InVehicle();
    // Layout and edit mode come before `Controls.Update`, which needs the buttons' places and the
    // mode to give a new finger its role.
    Screens->LayOutControls();
    Controls.ApplyLayout();
    Controls.EditMode = editing;
    Controls.Aiming = AimHeld && !seated;
    Controls.Update();

    if (!editing) {
        AimAssist::Step(*this, dt);
        if (!seated) ActOnFoot();
        Screens->UpdateVehicleControls();
    } else if (seated) {
        // Zeros replace the last driving input, which would otherwise stay in force while the HUD
        // is edited.
        Client->SetVehicleInput(0.0f, 0.0f, 0.0f, 0.0f, false, false, false);
    }

    UpdateAimHeld();
    UpdateRanged(false);
    AutoReloadGun();
    ApplyRecoil(dt);
    SendHeldSlot();
}

void GameRoot::ActOnFoot() {
    if ((Screens->AttackHeld() || Script.FireHeld) && !BuildMode()) Attack();
    HandleShortcuts(*this, Time::UnscaledNow() - _lockedAt > LockClickSeconds);
    // A waiting trigger pull fires only if nothing has attacked yet in this frame, so the two
    // never add up to a double shot.
    if (PullPending() && HoldingGun() && !AttackedThisFrame()) FireGun(false);
}

// With a mouse, the shortcuts have set it already.
void GameRoot::UpdateAimHeld() {
    if (Settings::TouchMode()) {
        const bool latched = AimToggled && (HoldingGun() || HoldingBow());
        AimHeld = latched || (Settings::Hud.AutoAds && HoldingGun() && Screens->AttackHeld());
    }
    // An override beats both touch and mouse, but nothing aims from a vehicle.
    AimHeld = AimOverride.value_or(AimHeld) && !Client->InVehicle();
}

void GameRoot::SendHeldSlot() {
    // Sent only on a change. LeaveWorld sets `_sentSlot` to -1, so slot 0 is sent again in the
    // next world.
    if (HotbarSlot == _sentSlot || !Client->InWorld()) return;
    _sentSlot = HotbarSlot;
    Client->SendEquip(HotbarSlot);
}

// In a vehicle the walking inputs go out as zero or false, while yaw and pitch are still sent.
void GameRoot::HandOverMovement() {
    if (Client->Dead) Controls.CrouchToggled = false;
    if (Script.Walking) Controls.Yaw = Script.WalkYaw;

    const bool onFoot = !Client->InVehicle();
    const Vector2 move = onFoot ? MoveInput(Controls) : Vector2::Zero;
    const bool sprint = onFoot && (Controls.Sprint || Script.Sprinting) && !GunStopsSprint() && !Drawing();
    NoteSprint(
        Weapons::Sprints({.MoveZ = move.Y, .Sprint = sprint, .Crouch = Controls.Crouch()}, Client->Motor.Crouched));

    // A bow aims only while it is drawn; holding aim alone does not count.
    const bool aiming = HoldingBow() ? Drawing() : AimHeld || Script.AimOverride;
    Client->AimInput = onFoot && !Client->Dead && !BuildMode() && aiming;
    Client->SetInput(move.X, move.Y, Controls.Yaw, Controls.Pitch, onFoot && Controls.JumpPressed, sprint,
                     onFoot && Controls.Crouch(), onFoot && (Controls.JumpHeld || Script.SwimUp));
    // Cleared only after it is handed over, so one press is sent once.
    Controls.JumpPressed = false;
}

void GameRoot::UpdateDamageFlash(float dt) {
    const float damage = _lastHp - Client->Hp;
    if (damage > FeltDamage && !Client->Dead) {
        // A hit of 20 adds 0.45 + 20 / 40 = 0.95, which fades in about 0.43 seconds. Healing gives
        // a negative `damage` and adds nothing.
        DamageFlash = Min(1.0f, DamageFlash + FlashPerHit + damage / DamageForFullFlash);
    }
    _lastHp = Client->Hp;
    DamageFlash = Max(0.0f, DamageFlash - FlashFadePerSecond * dt);
}

ItemId GameRoot::ShownHeld() const {
    // `ItemId::Count` means that no override is set.
    if (Script.HeldOverride != ItemId::Count) return Script.HeldOverride;
    return BuildMode() ? ItemId::Hammer : HeldForUse();
}

void GameRoot::ShowWorld(float dt) {
    View->Render(dt, ShownHeld(), HotbarSlot, AimHeld || Script.AimOverride || Drawing());
}

}  // namespace OstrelKethra::Client
