#include "worldview/bodies/PlayerBodies.h"

#include "net/client/GameClient.h"
#include "settings/Convert.h"
#include "vehicles/VehicleView.h"
#include "weapons/WeaponModels.h"
#include "worldview/ViewContext.h"
#include "worldview/bodies/SelfProxy.h"
#include "worldview/bodies/SwimmerRipples.h"

namespace OstrelKethra::Client {
namespace {

constexpr float StandingLabelHeight = 2.05f;
constexpr float CrouchedLabelHeight = 1.45f;

}  // namespace

PlayerBodies::PlayerBodies(const ViewContext& context, VehicleView& vehicles) : _context(context), _vehicles(vehicles) {
    _playerGone = context.Game.PlayerGone.Subscribe([this](const RemotePlayer& player) {
        _bodies.erase(player.Id);
        // TODO(avatar): SwingSequence::Forget(player.Id).
    });
    // TODO(avatar): hand the avatars the collision world and MakeHeld(context, item, parent, false), without leaving
    // either in a static; answer GameClient::DrawnGait for a player with the gait phase of an active avatar, else -1.
}

void PlayerBodies::Update(const Frame& frame, float dt) {
    for (const auto& [id, player] : _context.Game.Players) UpdatePlayer(*player, frame, dt);

    _passers.clear();
    for (const auto& [id, body] : _bodies) {
        // TODO(avatar): an avatar's ground speed.
        if (body.LastPos) _passers.push_back({*body.LastPos, body.Figure ? body.Figure->Speed() : 0.0f});
    }
}

void PlayerBodies::UpdatePlayer(const RemotePlayer& player, const Frame& frame, float dt) {
    const bool haveCharacters = false;  // TODO(avatar): the CharacterLibrary exists and is valid.
    _vehicles.PlaceholderSitters = !haveCharacters;
    const std::optional<OccupiedSeat> seat = _vehicles.TryGetSeat(player.Id);
    // TODO(avatar): with characters, a seated player is always visible (the own one unless _vehicles.FirstPerson), has
    // no LastPos, and is driven by PlayerAvatar::DriveSeated without moving the root.
    if (player.Id != _context.Game.MyId) {
        RemoteBody& body = BodyFor(player.Id, player.Bot);
        if (player.Visible && !seat && !frame.Hidden.contains(player.Id)) return Drive(body, player, dt);
    } else if (haveCharacters && frame.ThirdPerson) {
        FillSelfProxy(_selfProxy, player, _context.Game, frame.OwnHeld);
        return Drive(BodyFor(player.Id, false), _selfProxy, dt);
    }
    if (RemoteBody* body = Find(player.Id)) Hide(*body);
}

RemoteBody& PlayerBodies::BodyFor(int playerId, bool bot) {
    // TODO(avatar): also build it again when CharacterLibrary::LookVersion has changed.
    if (RemoteBody* body = Find(playerId); body && body->Bot == bot) return *body;
    _bodies.erase(playerId);
    RemoteBody& body = _bodies[playerId];
    body.Root = Node::Create("Player", _context.Root);
    body.Bot = bot;
    // TODO(avatar): with characters, PlayerAvatar::Create from ForBot or ForPlayer instead; a bot with an Npc entry may
    // not wear a face mask.
    body.Figure.emplace(_context, body.Root);
    return body;
}

void PlayerBodies::Hide(RemoteBody& body) {
    body.Root->SetActive(false);
    body.LastPos.reset();
    if (body.Figure) body.Figure->Revive();
    // TODO(avatar): SetVisible(false).
}

void PlayerBodies::Drive(RemoteBody& body, const RemotePlayer& player, float dt) {
    const Vector3 position = ToVector3(player.Position());
    body.Root->SetActive(true);
    body.Root->SetPose(position, Quaternion::FromYaw(player.Yaw));
    if (body.Figure) {
        if (body.LastPos) body.Figure->TrackSpeed((position - *body.LastPos).Flat().Length(), dt);
        body.Figure->Animate(player, dt);
    }
    // TODO(avatar): SetVisible(true), then Drive(player, position, dt, the camera's position, Settings::IsMobile()).
    body.LastPos = position;
}

void PlayerBodies::SwimmersToWater() const {
    SwimmerRipples ripples(_context.CameraPosition());
    // TODO(avatar): add each active, swimming avatar by its hips (or its position) and its entry's height.
    ripples.SendToWater();
}

RemoteBody* PlayerBodies::Find(int playerId) {
    const auto found = _bodies.find(playerId);
    return found == _bodies.end() ? nullptr : &found->second;
}

Vector3 PlayerBodies::LabelPoint(const RemotePlayer& player) const {
    // TODO(avatar): the LabelPoint of an active avatar comes first.
    return ToVector3(player.Position()) + Vector3::Up * (player.Crouched ? CrouchedLabelHeight : StandingLabelHeight);
}

std::optional<DrawnMuzzle> PlayerBodies::MuzzleOf(int playerId) const {
    const auto found = _bodies.find(playerId);
    if (found == _bodies.end() || !found->second.Root->ActiveSelf()) return std::nullopt;
    // TODO(avatar): an avatar's are its Gear's HeldObject and HeldItem.
    const Node* held = found->second.Figure->HeldObject();
    const ItemId item = found->second.Figure->HeldItem();
    if (!held || !WeaponModels::Has(item)) return std::nullopt;

    const WeaponRig& rig = WeaponModels::Get(item).Rig;
    return DrawnMuzzle{held->TransformPoint(rig.Muzzle - rig.Grip), held->Forward(), rig.Flash};
}

void PlayerBodies::FlinchNear(Vector3 at, [[maybe_unused]] bool head, [[maybe_unused]] bool heavy, float radius) {
    for (auto& [id, body] : _bodies) {
        if (!body.LastPos || (*body.LastPos - at).Flat().Length() >= radius) continue;
        if (body.Figure) body.Figure->Flinch();
        // TODO(avatar): OnHit(at, head, heavy).
    }
}

}  // namespace OstrelKethra::Client
