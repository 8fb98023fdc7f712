// The world view's queries and actions, each passed on to the sub-view that it concerns.
#include "net/client/GameClient.h"
#include "settings/Convert.h"
#include "worldview/WorldParts.h"

namespace OstrelKethra::Client {

Camera* WorldView::Cam() const {
    return _parts->Context.Cam;
}

float WorldView::EyeHeight() const {
    return _parts->Camera.Eye().EyeHeight();
}

bool WorldView::ThirdPerson() const {
    const GameClient& client = _parts->Context.Game;
    const bool wanted = false;  // TODO(avatar): ThirdPersonView::On.
    return wanted && !CameraOverride && !client.InVehicle() && !client.Dead;
}

const GroundMap* WorldView::GroundCover() const {
    return &_parts->Landscape.Ground;
}

WeaponView* WorldView::Weapons() const {
    return nullptr;  // TODO(firstperson): the weapon view.
}

VehicleView* WorldView::Vehicles() const {
    return &_parts->Vehicles;
}

ChargeView* WorldView::Charges() const {
    return nullptr;  // TODO(effects): the charge view.
}

AnimalView* WorldView::Animals() const {
    return nullptr;  // TODO(creatures): the animal view.
}

ViewModel* WorldView::Viewmodel() const {
    return nullptr;  // TODO(firstperson): the view model.
}

const InteractPlan* WorldView::FirstPersonPlan() const {
    return nullptr;  // TODO(firstperson): the running plan.
}

int WorldView::LastArrowAnimalStop() const {
    return 0;  // TODO(effects): RangedView::LastAnimalStop.
}

Node* WorldView::StructureObject(int) const {
    return nullptr;
}

PlayerAvatar* WorldView::AvatarOf(int) const {
    return nullptr;  // TODO(avatar): the avatar of that player's body.
}

Vector3 WorldView::LabelPoint(const RemotePlayer& player) const {
    return ToVector3(player.Position());
}

void WorldView::ShowGhost(StructureKind, const Placement&, bool) {}

void WorldView::HideGhost() {}

// TODO(firstperson): pass these six on to the held item and the interaction.
void WorldView::PlayAttack(bool) {}
void WorldView::PlayMelee(ItemId, float) {}
void WorldView::PlayUse() {}
void WorldView::PredictOwnShot(ItemId, float, float, float) {}
void WorldView::PredictInteract(const InteractInfo&) {}
void WorldView::KeypadPress(int, int) {}

}  // namespace OstrelKethra::Client
