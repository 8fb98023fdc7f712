#include "worldview/WorldView.h"

#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "settings/MobileQuality.h"
#include "worldview/WorldParts.h"
#include "worldview/camera/Underwater.h"

namespace OstrelKethra::Client {

WorldView::WorldView() = default;
WorldView::~WorldView() = default;

void WorldView::Init(GameClient& client) {
    _parts = std::make_unique<Parts>(client, GetNode());
}

void WorldView::Render(float dt, ItemId heldItem, int heldSlot, bool aiming) {
    Parts& parts = *_parts;
    _heldItem = parts.Camera.InWater() ? ItemId::None : heldItem;
    UpdateCamera(dt, aiming);
    const Vector3 eye = parts.Context.CameraPosition();

    UpdateSurroundings(dt, eye);
    UpdateActors(dt, eye);
    UpdateFirstPerson(dt, heldSlot);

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

    // TODO(worldview/showcase): ShowcaseView::Update(*Cam()).

    _underwater = ApplyUnderwater(*Cam(), *client.Field);

    parts.Landscape.Decor.Update(eye);

    parts.Nodes.CullNodes(eye);
    // TODO(avatar): give the remote bodies that have a position as Passers.
    parts.Nodes.UpdateNodes(dt, {.Eye = eye, .Held = _heldItem, .OwnSpeed = parts.Camera.Eye().Speed()});
}

void WorldView::UpdateActors([[maybe_unused]] float dt, [[maybe_unused]] Vector3 eye) {
    // TODO(creatures): guarded "guards", GuardView::Update(dt, eye, mobile), and "animals", AnimalView::Update(dt,
    // eye).

    // TODO(creatures): guarded "animal hitboxes", AnimalHitDebug::Draw(client, eye).
}

void WorldView::UpdateFirstPerson([[maybe_unused]] float dt, [[maybe_unused]] int heldSlot) {
    // TODO(firstperson): the idle step; then the WeaponView's WallBlock and Update, from the camera's WallBlock(),
    // Aiming() and Eye().Speed().

    // TODO(effects): RangedView::Update(dt); then, guarded "charges", ChargeView::Update(dt).

    // TODO(firstperson): feed the view model, update the held item, pose the bow's or crossbow's string, set the view
    // model's visibility, and step the interaction.
}

}  // namespace OstrelKethra::Client
