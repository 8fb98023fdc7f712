/*
 * Drives the world view from its building to its frames. Init or Build runs the steps of Parts,
 * Rehearse may then play the first frames' draws ahead of time, and Render steps everything once a
 * frame. Within a frame the camera is placed first, because its position decides what the
 * surroundings, actors and vehicles show; the first-person view follows the actors. The held item
 * is stored in a member at the start of the frame, and the later stages read it from there.
 */
#include "worldview/WorldView.h"

#include <utility>

#include "base/Math.h"
#include "creatures/animals/AnimalHitDebug.h"
#include "firstperson/bow/BowParts.h"
#include "firstperson/fidget/IdleFidget.h"
#include "net/client/GameClient.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderStats.h"
#include "platform/render/gl/DriverHelpers.h"
#include "platform/scene/Time.h"
#include "platform/system/CommandLine.h"
#include "settings/MobileQuality.h"
#include "settings/ScriptHooks.h"
#include "shared/combat/Ranged.h"
#include "shared/combat/WearRules.h"
#include "worldview/WorldParts.h"
#include "worldview/camera/Underwater.h"

namespace OstrelKethra::Client {

// The batch must exist before the rehearsal, which is handed its bare pointer; the later rehearsal
// is given the same batch.
WorldView::WorldView() : _helpers(std::make_unique<DriverHelpers::Batch>()), _rehearsal(0, _helpers.get()) {}
WorldView::~WorldView() = default;

// Builds everything within one call. Waiting for the pool has to be set first: otherwise the
// surfaces' step would keep asking for another frame, and none passes inside this loop.
void WorldView::Init(GameClient& client) {
    _parts = std::make_unique<Parts>(*this, client);
    _parts->WaitForPool = true;
    while (!_parts->BuildSome()) continue;
}

// One step for each call, true once all are done. The options are read just at the first call,
// when the parts are made, so they must be set before it; the ground made ahead is moved out and
// is null afterwards.
bool WorldView::Build(GameClient& client) {
    if (!_parts) {
        _parts = std::make_unique<Parts>(*this, client);
        _parts->UnseenLater = BuildUnseenLater;
        _parts->GroundMadeAhead = std::move(GroundMadeAhead);
    }
    return _parts->BuildSome();
}

// Call it again while it returns false: the deadline ran out or draws are left. It needs every
// part built, since staging the actors uses them all. The actors are staged before the first
// frame, which puts back the held item they set.
bool WorldView::Rehearse(double until, int laterSamples, const StagedFrame& staged) {
    Camera& camera = *Cam();
    camera.SetEnabled(false);  // Else the loading screen's frames would paint the world behind it.
    StageActors(staged);
    StageFirstFrame();
    // Both hand their draws to the driver's helpers before either makes them here, so that the helpers are not left
    // idle in between.
    if (!_rehearsal.HandedOver(camera, until)) return false;
    if (laterSamples > 1) {
        if (MonotonicSeconds() >= until) return false;
        // Made once, so the sample count of the first call that gets here holds for later calls
        // too. A count of one or less skips this rehearsal.
        if (!_laterRehearsal) _laterRehearsal.emplace(laterSamples, _helpers.get());
        if (!_laterRehearsal->HandedOver(camera, until)) return false;
    }
    // Remembered, so that calls spent on the later rehearsal do not step the finished one again.
    if (!_firstFrameRehearsed) _firstFrameRehearsed = _rehearsal.Step(camera, until);
    if (!_firstFrameRehearsed) return false;
    if (laterSamples <= 1) return true;
    if (MonotonicSeconds() >= until) return false;
    return _laterRehearsal->Step(camera, until);
}

bool WorldView::AwaitingPool() const {
    return _parts && _parts->AwaitingPool();
}

// Nothing is built between two of these calls, so the steps of the rehearsal keep their order.
bool WorldView::RehearseWhileWaiting(double until) {
    if (!AwaitingPool()) return false;
    // The wait comes after the steps for the context, landscape, monuments, nodes, first person
    // and vehicles, which is all that staging touches. The bodies, the held view and the showcase
    // do not exist yet, so the staging code must not use them unchecked. True is returned
    // throughout the wait, even once this rehearsal is finished.
    if (!_builtSoFarRehearsed) {
        StageFirstFrame();
        _builtSoFarRehearsed = _builtSoFar.Step(*Cam(), until);
    }
    return true;
}

// The camera and what it shows stand as in the first frame of the world, as far as they are built.
void WorldView::StageFirstFrame() {
    // Until the first frame nothing is shown in the hands, which the camera reads as none.
    const ItemId shown = std::exchange(_heldItem, ItemId::None);
    UpdateCamera(0.0f, false);
    _heldItem = shown;
    // Read after the camera's update, which has just placed it.
    const Vector3 eye = _parts->Context->CameraPosition();
    ShowSurroundings(eye);
    _parts->Landscape->RenderGrass(eye);
    _parts->Landscape->ShowTerrainFrom(eye);
}

// Their views are made as they are first stepped, and each may draw with programs of its own: the first frame holds
// the first item of all at once, with no draw to play.
void WorldView::StageActors(const StagedFrame& staged) {
    _heldItem = _parts->Camera->InWater() ? ItemId::None : staged.Held;
    UpdateActors(staged.Dt, _parts->Context->CameraPosition());
    UpdateFirstPerson(staged.Dt, staged.HeldSlot, false);
}

// Undoes the switching off in Rehearse, which leaves the camera disabled whether or not it
// finishes.
void WorldView::Unveil() {
    Cam()->SetEnabled(true);
}

void WorldView::Render(float dt, ItemId heldItem, int heldSlot, bool aiming) {
    Parts& parts = *_parts;
    // Called every frame whether or not anything is left, so its result is not needed. Each slice
    // is given a deadline 8 ms ahead.
    parts.BuildLater();
    _heldItem = parts.Camera->InWater() ? ItemId::None : heldItem;
    UpdateCamera(dt, aiming);
    // Taken once the camera, and a vehicle's hold on it, are settled, so that all below work from
    // the same point.
    const Vector3 eye = parts.Context->CameraPosition();

    UpdateSurroundings(dt, eye);
    UpdateActors(dt, eye);
    UpdateFirstPerson(dt, heldSlot, aiming);
    parts.Structures->Update(dt);

    MobileQuality::Tick(Time::UnscaledDeltaTime());

    parts.Debris->UpdateChipsAndBlobs(dt);
    parts.Context->Tweens.Update(dt);
    parts.Debris->UpdateFallers(dt);

    parts.Landscape->RenderGrass(eye);
    parts.Landscape->ShowTerrainFrom(eye);

    parts.Vehicles->Render(dt, eye, HiddenPlayers);
}

// Gathers what the camera reacts to, then updates it. The gun is updated later in the frame, so
// its punch, sight deviation and aimed field of view are those of its last update. The held view
// is checked for because this also runs while the world is half built.
void WorldView::UpdateCamera(float dt, bool aiming) {
    CameraInput input;
    input.Held = _heldItem;
    input.Aiming = aiming;
    input.BowZoom = BowZoom;
    input.ThirdPerson = ThirdPerson();
    const WeaponView& gun = *_parts->Gun;
    const bool heldRecoils = _parts->Held && _parts->Held->Recoiling();
    input.Recoiling = heldRecoils || (gun.Active() && gun.SightDeviation() > 0.0f);
    input.Punch = gun.CamPunch();
    input.AimedFov = gun.AdsFov(_heldItem, WorldCamera::AimFieldOfView);
    if (CameraOverride) input.Override = Pose{CameraPos, CameraRot};
    _parts->Camera->Update(input, dt);
    // The vehicles adjust the camera after its own update; an overridden pose is left alone, or it
    // would be moved off its place.
    if (!CameraOverride) _parts->Vehicles->UpdateCamera(*Cam(), dt);
}

// The nodes' update is kept out of ShowSurroundings because it needs the bodies, which are not
// built when a frame is staged during the wait for the pool.
void WorldView::UpdateSurroundings(float dt, Vector3 eye) {
    Parts& parts = *_parts;
    ShowSurroundings(eye);
    parts.Nodes->UpdateNodes(
        dt,
        {.Eye = eye, .Held = _heldItem, .OwnSpeed = parts.Camera->Eye().Speed(), .Passers = parts.Bodies->Passers()});
}

// What of the land, the sky and what stands on it is shown from the eye.
void WorldView::ShowSurroundings(Vector3 eye) {
    Parts& parts = *_parts;
    const GameClient& client = parts.Context->Game;
    // A negative override means none, so zero is a valid time to force.
    const float dayTime = DayTimeOverride >= 0.0f ? DayTimeOverride : client.DayTime;

    parts.Landscape->ApplySky(dayTime);

    parts.Monuments->Update(dayTime);

    if (parts.Showcase) parts.Showcase->Update(Cam());

    _underwater = ApplyUnderwater(*Cam(), *client.Field);

    parts.Landscape->Decor.Update(eye);

    parts.Nodes->CullNodes(eye);
}

// Each guarded step is caught by itself: a throw skips the rest of that step for this frame, and
// the next step still runs. The name is also the key under which a failure is logged once, so keep
// the names distinct.
void WorldView::UpdateActors(float dt, Vector3 eye) {
    Parts& parts = *_parts;
    parts.Guard.Run("players", [&] {
        parts.Effects->OwnShotFlash();
        parts.Effects->SettleOwnBlows();
        parts.Bodies->Update({.ThirdPerson = ThirdPerson(), .OwnHeld = _heldItem, .Hidden = HiddenPlayers}, dt);
    });
    // Outside the guard, so it runs even when the players' step has failed.
    parts.Bodies->SwimmersToWater();
    parts.Guard.Run("guards", [&] { parts.Guards->Update(dt, eye, Settings::IsMobile()); });
    parts.Guard.Run("animals", [&] { parts.Animals->Update(dt, eye); });
    parts.Guard.Run("turrets", [&] { parts.Structures->Turrets().Update(dt); });
    parts.Guard.Run("airdrops", [&] {
        parts.Airdrops->Update(dt);
        parts.Structures->Crates().Update(dt);
    });
    parts.Guard.Run("animal hitboxes", [&] { AnimalHitDebug::Draw(parts.Context->Game, eye); });
}

// The order matters: the idle motion is stepped first, then the gun, whose hands and trigger
// FeedViewModel copies to the arms; the held view follows, and PoseLaunchers works on the model it
// shows.
void WorldView::UpdateFirstPerson(float dt, int heldSlot, bool aiming) {
    Parts& parts = *_parts;
    parts.Context->Fx->Update(dt);
    StepIdle(dt, aiming);
    const GameClient& client = parts.Context->Game;
    const bool hideGun = HideHeld || ThirdPerson() || client.InVehicle() || client.Knocked() || client.Dead;
    // Set before the gun's update, so that it works with this frame's camera.
    parts.Gun->WallBlock = parts.Camera->WallBlock();
    parts.Gun->Update(dt, _heldItem, heldSlot, parts.Camera->Aiming(), parts.Camera->Eye().Speed(),
                      client.Motor.Grounded, hideGun);

    parts.Ranged->Update(dt);
    parts.Guard.Run("charges", [&] { parts.Charges->Update(dt); });

    FeedViewModel();
    parts.Held->Update(dt, {.Item = _heldItem,
                            .Slot = heldSlot,
                            .Grounded = client.Motor.Grounded,
                            .DrawFreeze = WeaponView::DrawFreeze,
                            .Script{SwingOverride, SwingOverrideHit, SwingOverrideBack}});
    PoseLaunchers();
    const WeaponView& gun = *parts.Gun;
    // Tested after the gun's update, so that scoping in hides the arms in the same frame. The gun
    // itself is not hidden by the scope, so this test differs from the one for hideGun.
    parts.Arms->SetVisible(!HideHeld && !client.InVehicle() && !ThirdPerson() && !gun.ScopedIn() && !client.Knocked());
    parts.Interaction->Update(dt, ThirdPerson());
}

void WorldView::StepIdle(float dt, bool aiming) {
    Parts& parts = *_parts;
    const GameClient& client = parts.Context->Game;
    const bool thirdPerson = ThirdPerson();
    const bool scripted = IdleUnderShots();
    // Anything that takes the view or the hands from a standing player rules idling out, as does a
    // swim blend of 0.01 or more.
    const bool allowed = !thirdPerson && !CameraOverride && !HideHeld && !client.InVehicle() && !client.Dead &&
                         !client.Knocked() && parts.Camera->Eye().SwimBlend() < 0.01f && client.Motor.Grounded &&
                         !parts.Gun->ScopedIn() && !Script.PoseEditorOpen && IdleGate::Allowed(scripted);
    // Both were last updated in the frame before, since this runs ahead of them.
    const bool handsBusy = parts.Gun->IdleBusy() || parts.Arms->IdleBusy();
    const bool inputHeld = Input::AnyHeld() || !Input::Touches().empty() || Input::Wheel() != 0.0f;
    const OwnSwing& swing = parts.Held->Swing();
    parts.Idle->Step(dt, {.Held = _heldItem,
                          .Yaw = client.Yaw,
                          .Pitch = client.Pitch,
                          .Hp = client.Hp,
                          .Crouched = client.Motor.Crouched,
                          .Speed = parts.Camera->Eye().Speed(),
                          .Aiming = aiming,
                          .AimBlend = parts.Camera->AimBlend(),
                          .Swinging = swing.Running() || SwingOverride >= 0.0f,
                          .Drawing = parts.Held->Draw().Equip() < 1.0f,
                          .Recoiling = parts.Held->Recoiling(),
                          .BowDraw = BowDraw,
                          .ThrowRaise = ThrowRaise,
                          .HandsBusy = handsBusy,
                          .InputHeld = inputHeld,
                          .Allowed = allowed});
}

// Copies the state of the bow, the throw and the gun to the arms. Values that do not belong to the
// held item are reset to zero or null, so that nothing lingers after a switch of weapon.
void WorldView::FeedViewModel() {
    Parts& parts = *_parts;
    const GameClient& client = parts.Context->Game;
    ViewModel& arms = *parts.Arms;
    WeaponView& gun = *parts.Gun;
    const bool bow = _heldItem == ItemId::Bow;
    // The larger of the two draws wins: a real draw of 0.7 over an idle one of 0.2 gives 0.7, so
    // an idle motion never slackens a drawn bow.
    arms.BowDraw = bow ? Max(BowDraw, ViewModel::IdleBowDraw(ItemId::Bow)) : 0.0f;
    arms.BowNocked = BowNocked;
    arms.BowNoArrows = BowNoArrows;
    arms.BowNock = BowNock;
    const std::optional<Vector3> aimPoint = bow ? parts.Launch->BowAimPoint() : std::nullopt;
    // The flag is written every time, the point just when there is one; while the flag is false
    // the point may be an old one.
    arms.HasBowAimPoint = aimPoint.has_value();
    if (aimPoint) arms.BowAimPoint = *aimPoint;
    arms.ThrowRaise = Ranged::Throwable(_heldItem) ? ThrowRaise : 0.0f;
    // With an id of zero or less the arms keep the character they have.
    if (client.MyId > 0) arms.UseCharacter(client.MyId);
    arms.UseGloves(WearRules::Worn(&client.Wear, ArmorSlot::Hands));
    arms.SetGun(gun.Active() ? gun.GunRoot() : nullptr, gun.Active() ? gun.GunRig() : nullptr);
    arms.SetGunHands(gun.LeftHand, gun.RightHand);
    arms.TriggerPull = gun.Active() ? gun.TriggerPull() : 0.0f;
    arms.GunMagAway = gun.Active() && gun.MagAway();
    // The one value that goes back from the arms to the gun. The gun has already been updated in
    // this frame, so it takes effect in the next.
    gun.OverReach = arms.GunOverReach;
}

void WorldView::PoseLaunchers() {
    Parts& parts = *_parts;
    const HeldDraw& draw = parts.Held->Draw();
    // Goes by the model that is shown, not by the held item alone, because the string to be posed
    // belongs to that model.
    if (draw.Shown() && draw.ShownItem() == ItemId::Bow) parts.Arms->PoseBowString(BowParts::RootOf(draw.Shown()));
    if (_heldItem == ItemId::Crossbow) parts.Launch->CrossbowPull();
}

bool WorldView::IdleUnderShots() {
    // The command line is searched once and the answer kept, while AllowInShots is read at each
    // call and may change during the run.
    static const bool shots = CommandLine::Has("-shots");
    return shots && !IdleFidget::AllowInShots;
}

}  // namespace OstrelKethra::Client
