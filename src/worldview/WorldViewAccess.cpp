// The world view's queries and actions, each passed on to the sub-view that it concerns.
#include "avatar/views/ThirdPersonView.h"
#include "net/client/GameClient.h"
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
    return ThirdPersonView::On && !CameraOverride && !client.InVehicle() && !client.Dead;
}

const GroundMap* WorldView::GroundCover() const {
    return &_parts->Landscape.Ground;
}

WeaponView* WorldView::Weapons() const {
    return &_parts->Gun;
}

VehicleView* WorldView::Vehicles() const {
    return &_parts->Vehicles;
}

ChargeView* WorldView::Charges() const {
    return &_parts->Charges;
}

AnimalView* WorldView::Animals() const {
    return &_parts->Animals;
}

ViewModel* WorldView::Viewmodel() const {
    return &_parts->Arms;
}

const InteractPlan* WorldView::FirstPersonPlan() const {
    return nullptr;  // TODO(firstperson): the running plan.
}

int WorldView::LastArrowAnimalStop() const {
    return _parts->Ranged.LastAnimalStop;
}

Node* WorldView::StructureObject(int id) const {
    return _parts->Structures.StructureObject(id);
}

PlayerAvatar* WorldView::AvatarOf(int playerId) const {
    const RemoteBody* body = _parts->Bodies.Find(playerId);
    return body ? body->Avatar.Get() : nullptr;
}

Vector3 WorldView::LabelPoint(const RemotePlayer& player) const {
    return _parts->Bodies.LabelPoint(player);
}

void WorldView::ShowGhost(StructureKind kind, const Placement& placement, bool valid) {
    _parts->Ghost.Show(kind, placement, valid);
}

void WorldView::HideGhost() {
    _parts->Ghost.Hide();
}

// TODO(firstperson): pass these six on to the held item and the interaction. They find MakeHeld in bodies/, the kicks
// in Context.Jolts, Effects.NotePredictedHit, and the doors in Structures.Doors().AnimOf and Structures.Place.
void WorldView::PlayAttack(bool) {}
void WorldView::PlayMelee(ItemId, float) {}
void WorldView::PlayUse() {}
void WorldView::PredictOwnShot(ItemId, float, float, float) {}
void WorldView::PredictInteract(const InteractInfo&) {}
void WorldView::KeypadPress(int, int) {}

}  // namespace OstrelKethra::Client
