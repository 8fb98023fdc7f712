#include "worldview/WorldView.h"

#include "base/Math.h"
#include "creatures/animals/AnimalHitDebug.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "settings/MobileQuality.h"
#include "worldview/WorldParts.h"
#include "worldview/camera/Underwater.h"
#include "worldview/nodes/EconomyView.h"

namespace OstrelKethra::Client {

WorldView::Parts::Parts(const WorldView& view, GameClient& client)
    : Context(client, view.GetNode()),
      Effects(Context, view,
              {Bodies, Structures.Turrets(), Animals, Guards, Ranged, Charges, Nodes, Debris.Blobs, Gun}) {
    Gun.ThirdPersonShot = [this] { Effects.OwnBodyShot(); };
    Ranged.OwnLaunchPoint = [this](ItemId launcher) { return Gun.MuzzleOf(launcher); };
    EconomyView::Build(Context.Root, *client.Field, Context.Art, Context.Materials.Lit, Context.Materials.Sea,
                       &Landscape.Decor);
    Context.Fx->Cover = &Landscape.Ground;
    NodeImpacts = Nodes.Impact().Subscribe(std::bind_front(&WeaponFx::Impact, Context.Fx.get()));
    Context.Ready = true;
}

WorldView::WorldView() = default;
WorldView::~WorldView() = default;

void WorldView::Init(GameClient& client) {
    _parts = std::make_unique<Parts>(*this, client);
}

void WorldView::Render(float dt, ItemId heldItem, int heldSlot, bool aiming) {
    Parts& parts = *_parts;
    _heldItem = parts.Camera.InWater() ? ItemId::None : heldItem;
    UpdateCamera(dt, aiming);
    const Vector3 eye = parts.Context.CameraPosition();

    UpdateSurroundings(dt, eye);
    UpdateActors(dt, eye);
    UpdateFirstPerson(dt, heldSlot);
    parts.Structures.Update(dt);

    MobileQuality::Tick(Time::UnscaledDeltaTime());

    parts.Debris.UpdateChipsAndBlobs(dt);
    parts.Context.Tweens.Update(dt);
    parts.Debris.UpdateFallers(dt);

    parts.Landscape.RenderGrass(eye);

    parts.Vehicles.Render(dt, eye);
}

void WorldView::UpdateCamera(float dt, bool aiming) {
    CameraInput input;
    input.Held = _heldItem;
    input.Aiming = aiming;
    input.BowZoom = BowZoom;
    input.ThirdPerson = ThirdPerson();
    const WeaponView& gun = _parts->Gun;
    input.Recoiling = gun.Active() && gun.SightDeviation() > 0.0f;
    input.Punch = gun.CamPunch();
    input.AimedFov = gun.AdsFov(_heldItem, WorldCamera::AimFieldOfView);
    if (CameraOverride) input.Override = Pose{CameraPos, CameraRot};
    _parts->Camera.Update(input, dt);
    if (!CameraOverride) _parts->Vehicles.UpdateCamera(*Cam(), dt);
}

void WorldView::UpdateSurroundings(float dt, Vector3 eye) {
    Parts& parts = *_parts;
    const GameClient& client = parts.Context.Game;
    const float dayTime = DayTimeOverride >= 0.0f ? DayTimeOverride : client.DayTime;

    parts.Landscape.ApplySky(dayTime);

    parts.Monuments.Update(dayTime);

    parts.Showcase.Update(Cam());

    _underwater = ApplyUnderwater(*Cam(), *client.Field);

    parts.Landscape.Decor.Update(eye);

    parts.Nodes.CullNodes(eye);
    parts.Nodes.UpdateNodes(
        dt, {.Eye = eye, .Held = _heldItem, .OwnSpeed = parts.Camera.Eye().Speed(), .Passers = parts.Bodies.Passers()});
}

void WorldView::UpdateActors(float dt, Vector3 eye) {
    Parts& parts = *_parts;
    parts.Guard.Run("players", [&] {
        parts.Effects.OwnShotFlash();
        parts.Bodies.Update({.ThirdPerson = ThirdPerson(), .OwnHeld = _heldItem, .Hidden = HiddenPlayers}, dt);
    });
    parts.Bodies.SwimmersToWater();
    parts.Guard.Run("guards", [&] { parts.Guards.Update(dt, eye, Settings::IsMobile()); });
    parts.Guard.Run("animals", [&] { parts.Animals.Update(dt, eye); });
    parts.Guard.Run("turrets", [&] { parts.Structures.Turrets().Update(dt); });
    parts.Guard.Run("airdrops", [&] {
        parts.Airdrops.Update(dt);
        parts.Structures.Crates().Update(dt);
    });
    parts.Guard.Run("animal hitboxes", [&] { AnimalHitDebug::Draw(parts.Context.Game, eye); });
}

void WorldView::UpdateFirstPerson(float dt, int heldSlot) {
    Parts& parts = *_parts;
    parts.Context.Fx->Update(dt);
    // TODO(firstperson): the idle fidget step comes first.
    const GameClient& client = parts.Context.Game;
    const bool hideGun = ThirdPerson() || client.InVehicle() || client.Knocked() || client.Dead;
    parts.Gun.WallBlock = parts.Camera.WallBlock();
    parts.Gun.Update(dt, _heldItem, heldSlot, parts.Camera.Aiming(), parts.Camera.Eye().Speed(), client.Motor.Grounded,
                     hideGun);

    parts.Ranged.Update(dt);
    parts.Guard.Run("charges", [&] { parts.Charges.Update(dt); });

    FeedViewModel(dt);
}

void WorldView::FeedViewModel(float dt) {
    Parts& parts = *_parts;
    const GameClient& client = parts.Context.Game;
    ViewModel& arms = parts.Arms;
    WeaponView& gun = parts.Gun;
    // TODO(firstperson): the bow's draw, nock and aim point, and the throwable's raise.
    if (client.MyId > 0) arms.UseCharacter(client.MyId);
    const auto hands = static_cast<int>(ArmorSlot::Hands);
    arms.UseGloves(client.Wear.HasSlot(hands) ? client.Wear.Slots[hands].Item : ItemId::None);
    arms.SetGun(gun.Active() ? gun.GunRoot() : nullptr, gun.GunRig());
    arms.SetGunHands(gun.LeftHand, gun.RightHand);
    arms.TriggerPull = gun.Active() ? gun.TriggerPull() : 0.0f;
    gun.OverReach = arms.GunOverReach;
    if (arms.Item() != _heldItem) arms.SetItem(_heldItem);
    arms.Animate(dt, HeldMotion());
    // TODO(firstperson): PoseBowString for a held bow, and the interaction's step.
    arms.SetVisible(!HideHeld && !client.InVehicle() && !ThirdPerson() && !gun.ScopedIn() && !client.Knocked());
}

ViewModel::Motion WorldView::HeldMotion() const {
    const Parts& parts = *_parts;
    const GameClient& client = parts.Context.Game;
    ViewModel::Motion motion;
    // TODO(worldview): the switch's lowering and raise, the swing's timing, the kick, jump and landing, and the swim
    // blend come from the held-item state.
    motion.Aim = parts.Gun.Active() ? parts.Gun.AimBlend() : (parts.Camera.Aiming() ? 1.0f : 0.0f);
    motion.Sprint = parts.Gun.Lowered();
    motion.Crouch = client.Motor.Crouched ? 1.0f : 0.0f;
    motion.Wall = parts.Camera.WallBlock();
    motion.BobAmount = Clamp01(parts.Camera.Eye().Speed() / 4.0f);
    motion.Yaw = client.Yaw;
    motion.Pitch = client.Pitch;
    return motion;
}

}  // namespace OstrelKethra::Client
