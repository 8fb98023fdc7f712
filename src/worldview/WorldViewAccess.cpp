// The world view's queries and actions, each passed on to the sub-view that it concerns.
#include <cassert>

#include "avatar/views/ThirdPersonView.h"
#include "net/client/GameClient.h"
#include "worldview/WorldParts.h"

namespace OstrelKethra::Client {

// Answers questions about the scene and starts the own player's actions by forwarding each call to
// one of the sub-views in _parts. The methods store nothing themselves, but some add what the view
// knows: PredictInteract and KeypadPress pass on whether the third-person camera holds at that
// moment. Only Cam asserts that its part exists; most of the others dereference theirs at once, so
// they must not be called before the building has made it. Weapons, Vehicles, Charges and Animals
// test their part first and answer null without it.
Camera* WorldView::Cam() const {
    // Nothing holds the view before its first steps but the arrival, which reaches for the camera only after them.
    assert(_parts && _parts->Context && "the camera is made in the view's first steps");
    return _parts->Context->Cam;
}

float WorldView::EyeHeight() const {
    return _parts->Camera->Eye().EyeHeight();
}

// The switch itself is left untouched by a script, a seat or death: they only mask it, so third
// person comes back by itself once they end.
bool WorldView::ThirdPerson() const {
    const GameClient& client = _parts->Context->Game;
    return ThirdPersonView::On && !CameraOverride && !client.InVehicle() && !client.Dead;
}

const GroundMap* WorldView::GroundCover() const {
    return &_parts->Landscape->Ground;
}

WeaponView* WorldView::Weapons() const {
    return _parts->Gun ? &*_parts->Gun : nullptr;
}

VehicleView* WorldView::Vehicles() const {
    return _parts->Vehicles ? &*_parts->Vehicles : nullptr;
}

ChargeView* WorldView::Charges() const {
    return _parts->Charges ? &*_parts->Charges : nullptr;
}

AnimalView* WorldView::Animals() const {
    return _parts->Animals ? &*_parts->Animals : nullptr;
}

ViewModel* WorldView::Viewmodel() const {
    return _parts->Arms;
}

const InteractPlan* WorldView::FirstPersonPlan() const {
    return _parts->Interaction->FirstPersonPlan();
}

int WorldView::LastArrowAnimalStop() const {
    return _parts->Ranged->LastAnimalStop;
}

int WorldView::ArrowAnimalStops() const {
    return _parts->Ranged->AnimalStops;
}

Node* WorldView::StructureObject(int id) const {
    return _parts->Structures->StructureObject(id);
}

// The order matters: the structures are asked only once nothing is left for later.
bool WorldView::Settled() const {
    return !_parts->LeftForLater() && _parts->Structures->Settled();
}

std::optional<DrawnMuzzle> WorldView::RemoteMuzzle(int source) const {
    return _parts->Effects->RemoteMuzzle(source);
}

// Null comes about in two ways: no body is found for the id, or the body found holds no avatar.
PlayerAvatar* WorldView::AvatarOf(int playerId) const {
    const RemoteBody* body = _parts->Bodies->Find(playerId);
    return body ? body->Avatar.Get() : nullptr;
}

Vector3 WorldView::LabelPoint(const RemotePlayer& player) const {
    return _parts->Bodies->LabelPoint(player);
}

void WorldView::ShowGhost(StructureKind kind, const Placement& placement, bool valid) {
    _parts->Ghost->Show(kind, placement, valid);
}

void WorldView::HideGhost() {
    _parts->Ghost->Hide();
}

void WorldView::PlayAttack(bool ranged) {
    _parts->Held->PlayAttack(ranged);
}

void WorldView::PlayMelee(ItemId item, float range) {
    _parts->Held->PlayMelee(item, range);
}

void WorldView::PlayUse() {
    _parts->Held->PlayUse();
}

void WorldView::PredictOwnShot(ItemId launcher, float speed, float yaw, float pitch) {
    _parts->Launch->PredictOwnShot(launcher, speed, yaw, pitch);
}

void WorldView::PredictInteract(const InteractInfo& info) {
    _parts->Interaction->PredictInteract(info, ThirdPerson());
}

// The item passed on is the one shown in the hands, which is still ItemId::Count before the first
// frame.
void WorldView::KeypadPress(int doorId, int digit) {
    _parts->Interaction->KeypadPress(doorId, digit, _heldItem, ThirdPerson());
}

}  // namespace OstrelKethra::Client
