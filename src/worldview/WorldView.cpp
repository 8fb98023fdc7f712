#include "worldview/WorldView.h"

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
      Effects(Context, view, {Bodies, Structures.Turrets(), Animals, Ranged, Charges, Nodes, Debris.Blobs}) {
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
    // TODO(firstperson): input.Recoiling while the held item's recoil is above 0; input.Punch = WeaponView::CamPunch.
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
    // TODO(creatures): guarded "guards", GuardView::Update(dt, eye, Settings::IsMobile()).
    parts.Guard.Run("animals", [&] { parts.Animals.Update(dt, eye); });
    parts.Guard.Run("turrets", [&] { parts.Structures.Turrets().Update(dt); });
    parts.Guard.Run("airdrops", [&] {
        parts.Airdrops.Update(dt);
        parts.Structures.Crates().Update(dt);
    });
    parts.Guard.Run("animal hitboxes", [&] { AnimalHitDebug::Draw(parts.Context.Game, eye); });
}

void WorldView::UpdateFirstPerson(float dt, [[maybe_unused]] int heldSlot) {
    Parts& parts = *_parts;
    parts.Context.Fx->Update(dt);
    // TODO(firstperson): the idle step; then the WeaponView's WallBlock and Update, from the camera's WallBlock(),
    // Aiming() and Eye().Speed().

    parts.Ranged.Update(dt);
    parts.Guard.Run("charges", [&] { parts.Charges.Update(dt); });

    // TODO(firstperson): feed the view model, update the held item, pose the bow's or crossbow's string, set the view
    // model's visibility, and step the interaction.
}

}  // namespace OstrelKethra::Client
