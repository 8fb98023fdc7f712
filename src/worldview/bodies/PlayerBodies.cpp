#include "worldview/bodies/PlayerBodies.h"

#include <algorithm>

#include "avatar/driver/CharacterLibrary.h"
#include "creatures/guards/GuardView.h"
#include "firstperson/swing/SwingSequence.h"
#include "net/client/GameClient.h"
#include "settings/Convert.h"
#include "settings/Settings.h"
#include "vehicles/VehicleView.h"
#include "weapons/WeaponModels.h"
#include "worldview/ViewContext.h"
#include "worldview/bodies/HeldModels.h"
#include "worldview/bodies/SelfProxy.h"
#include "worldview/bodies/SwimmerRipples.h"

namespace OstrelKethra::Client {
namespace {

constexpr float StandingLabelHeight = 2.05f;
constexpr float CrouchedLabelHeight = 1.45f;

const CharacterEntry* LookOf(const CharacterLibrary& library, int playerId, bool bot) {
    return bot ? library.ForBot(playerId) : library.ForPlayer(playerId);
}

bool Shown(const RemoteBody& body) {
    return body.Root->ActiveSelf();
}

}  // namespace

PlayerBodies::PlayerBodies(const ViewContext& context, VehicleView& vehicles, const GuardView& guards)
    : _context(context), _vehicles(vehicles) {
    _spares.reserve(MostSpares);
    _playerGone = context.Game.PlayerGone.Subscribe([this](const RemotePlayer& player) {
        // Extracting the node takes the body out of the map without copying or destroying it, so
        // Spare can keep it whole.
        if (Bodies::node_type gone = _bodies.extract(player.Id)) Spare(std::move(gone));
        SwingSequence::Forget(player.Id);
    });
    // Bodies of a world that is gone build no more models.
    AvatarEquipment::HeldFactory = [&context, alive = std::weak_ptr<const bool>(_alive)](ItemId item, Node* parent) {
        if (!alive.expired()) MakeHeld(context, item, parent, false);
    };
    // The client may outlive these bodies and the guards: the answer turns to "not drawn" once they are gone.
    context.Game.DrawnGait = [this, &guards, alive = std::weak_ptr<const bool>(_alive)](bool guard, int id) {
        if (alive.expired()) return -1.0f;
        return guard ? guards.Gait(id) : GaitOf(id);
    };
}

float PlayerBodies::GaitOf(int playerId) const {
    const auto found = _bodies.find(playerId);
    if (found == _bodies.end() || !found->second.Avatar || !Shown(found->second)) return -1.0f;
    return found->second.Avatar->GaitPhase();
}

void PlayerBodies::Update(const Frame& frame, float dt) {
    _newBodies.NewFrame();
    for (const auto& [id, player] : _context.Game.Players) UpdatePlayer(*player, frame, dt);

    _passers.clear();
    for (const auto& [id, body] : _bodies) {
        const float speed = body.Avatar   ? body.Avatar->Velocity().Flat().Length()
                            : body.Figure ? body.Figure->Speed()
                                          : 0.0f;
        // LastPos is set only by Drive, so hidden and seated bodies do not count as passers.
        if (body.LastPos) _passers.push_back({*body.LastPos, speed});
    }
}

void PlayerBodies::UpdatePlayer(const RemotePlayer& player, const Frame& frame, float dt) {
    // Only a player without a body asks the quota. When it refuses, the player is skipped for this
    // frame and asks again on the next update, which spreads the cost of a crowd arriving at once.
    if (!Find(player.Id) && !_newBodies.Take()) return;
    const bool haveCharacters = CharacterLibrary::ValidInstance() != nullptr;
    // Without a character library nobody can be posed in a seat: the branch below is skipped,
    // seated bodies end up hidden, and the vehicles are told to show placeholders.
    _vehicles.PlaceholderSitters = !haveCharacters;
    const std::optional<OccupiedSeat> seat = _vehicles.TryGetSeat(player.Id);
    const bool own = player.Id == _context.Game.MyId;
    if (haveCharacters && seat && !(own && _vehicles.FirstPerson)) {
        if (!own) return DriveSeated(BodyFor(player.Id, player.Bot), player, *seat, dt);
        // The proxy is filled again before each drive, so that pose, gear and held item come from
        // this frame's prediction.
        FillSelfProxy(_selfProxy, player, _context.Game, frame.OwnHeld);
        return DriveSeated(BodyFor(player.Id, false), _selfProxy, *seat, dt);
    }
    if (!own) {
        // The body is fetched before visibility is checked, so a remote player who is out of sight
        // already has one when he appears.
        RemoteBody& body = BodyFor(player.Id, player.Bot);
        if (player.Visible && !seat && !frame.Hidden.contains(player.Id)) return Drive(body, player, dt);
    } else if (haveCharacters && frame.ThirdPerson) {
        FillSelfProxy(_selfProxy, player, _context.Game, frame.OwnHeld);
        return Drive(BodyFor(player.Id, false), _selfProxy, dt);
    }
    // Reached by whoever was not driven above. Find is used instead of BodyFor, so that hiding
    // never builds a body.
    if (RemoteBody* body = Find(player.Id)) Hide(*body);
}

RemoteBody& PlayerBodies::BodyFor(int playerId, bool bot) {
    const int look = CharacterLibrary::LookVersion;
    // A body is kept only while its bot flag and look version still match; otherwise it is
    // replaced by a spare or a new one. The returned reference stays valid while others are added,
    // since map nodes do not move.
    if (RemoteBody* body = Find(playerId); body && body->Bot == bot && body->LookVersion == look) return *body;
    _bodies.erase(playerId);
    if (RemoteBody* spare = TakeSpare(playerId, bot)) return *spare;
    RemoteBody& body = _bodies[playerId];
    Build(body, playerId, bot);
    return body;
}

void PlayerBodies::Build(RemoteBody& body, int playerId, bool bot) {
    body.Root = Node::Create("Player", _context.Root);
    body.Bot = bot;
    body.LookVersion = CharacterLibrary::LookVersion;
    if (const CharacterLibrary* library = CharacterLibrary::ValidInstance()) {
        body.Look = LookOf(*library, playerId, bot);
        if (body.Look) body.Avatar = PlayerAvatar::Create(*body.Look, library->Controller, body.Root, playerId);
        // A bot in a non-player character's body keeps its own face.
        if (body.Avatar && body.Avatar->Gear()) body.Avatar->Gear()->FaceMaskAllowed = !(bot && body.Look->Npc);
    }
    // The figure steps in when there is no library, when the library has no look for this player,
    // or when no avatar was created.
    if (!body.Avatar) body.Figure.emplace(_context, body.Root);
}

RemoteBody* PlayerBodies::TakeSpare(int playerId, bool bot) {
    const CharacterLibrary* library = CharacterLibrary::ValidInstance();
    if (!library) return nullptr;
    const CharacterEntry* look = LookOf(*library, playerId, bot);
    const auto fitting = std::ranges::find_if(_spares, [look, bot](const Bodies::node_type& spare) {
        const RemoteBody& body = spare.mapped();
        // The version is compared too, so a spare built before the looks changed is not handed
        // out.
        return body.Look == look && body.Bot == bot && body.LookVersion == CharacterLibrary::LookVersion;
    });
    if (fitting == _spares.end()) return nullptr;
    Bodies::node_type entry = std::move(*fitting);
    _spares.erase(fitting);
    // A key can be changed only while its node is outside the map. BodyFor has just erased this
    // id, so the insert below succeeds; with the id still present it would return the old body.
    entry.key() = playerId;
    RemoteBody& body = entry.mapped();
    body.Avatar->TakeOver(playerId);
    // Dressed as the player gone was: the new player's gear goes on with the first drive.
    if (AvatarEquipment* gear = body.Avatar->Gear()) gear->Version = -1;
    return &_bodies.insert(std::move(entry)).position->second;
}

// Only an avatar is worth keeping; a stand-in figure is cheap to make again.
void PlayerBodies::Spare(Bodies::node_type entry) {
    RemoteBody& body = entry.mapped();
    // With the pool at MostSpares the entry is simply dropped, and the body goes with it at the
    // end of this call.
    if (!body.Avatar || !body.Look || _spares.size() == MostSpares) return;
    Hide(body);
    // A spare is not driven, so it must not hold on to a collision world that may be replaced
    // meanwhile; Drive and DriveSeated set the current one again.
    body.Avatar->SetWorld(nullptr);
    _spares.push_back(std::move(entry));
}

// An avatar may linger in the scene until the end of the frame, but the collision world it stood on is the client's.
PlayerBodies::~PlayerBodies() {
    for (auto& [id, body] : _bodies) {
        if (body.Avatar) body.Avatar->SetWorld(nullptr);
    }
}

void PlayerBodies::Hide(RemoteBody& body) {
    body.Root->SetActive(false);
    body.LastPos.reset();
    // A figure hidden while dead starts its fall from the beginning if it is shown again still
    // dead.
    if (body.Figure) body.Figure->Revive();
    if (body.Avatar) body.Avatar->SetVisible(false);
}

void PlayerBodies::Drive(RemoteBody& body, const RemotePlayer& player, float dt) const {
    const Vector3 position = ToVector3(player.Position());
    body.Root->SetActive(true);
    body.Root->SetPose(position, Quaternion::FromYaw(player.Yaw));
    if (body.Figure) {
        // The first frame after being hidden or seated has no last position, so the jump is not
        // taken for running. Otherwise a body that reappears 50 m away in a 0.02 s frame would
        // measure 2500 m/s and be eased towards the top speed.
        if (body.LastPos) body.Figure->TrackSpeed((position - *body.LastPos).Flat().Length(), dt);
        body.Figure->Animate(player, dt);
    }
    if (body.Avatar) {
        body.Avatar->SetVisible(true);
        body.Avatar->SetWorld(_context.Game.World.get());
        body.Avatar->Drive(player, position, dt, _context.CameraPosition(), Settings::IsMobile());
    }
    body.LastPos = position;
}

// The vehicle places a seated body: its root is left where the avatar puts it.
void PlayerBodies::DriveSeated(RemoteBody& body, const RemotePlayer& player, const OccupiedSeat& seat, float dt) const {
    body.Root->SetActive(true);
    // Clearing the position keeps the ride out of the speed measured on the first frame on foot.
    body.LastPos.reset();
    body.Avatar->SetVisible(true);
    body.Avatar->SetWorld(_context.Game.World.get());
    body.Avatar->DriveSeated(player, *seat.Anchor, seat.Index, dt, _context.CameraPosition(), Settings::IsMobile());
}

void PlayerBodies::SwimmersToWater() const {
    SwimmerRipples ripples(_context.CameraPosition());
    for (const auto& [id, body] : _bodies) {
        const PlayerAvatar* avatar = body.Avatar;
        if (!avatar || !Shown(body) || !avatar->IsSwimming()) continue;
        // The hip bone is preferred because it follows the swimming pose; a rig without one falls
        // back to the model's position.
        const Node* hips = avatar->Rig().Hips;
        ripples.Add(hips ? hips->Position() : avatar->Model()->Position(), avatar->Height());
    }
    ripples.SendToWater();
}

RemoteBody* PlayerBodies::Find(int playerId) {
    const auto found = _bodies.find(playerId);
    return found == _bodies.end() ? nullptr : &found->second;
}

Vector3 PlayerBodies::LabelPoint(const RemotePlayer& player) const {
    const auto found = _bodies.find(player.Id);
    if (found != _bodies.end() && found->second.Avatar && found->second.Avatar->GetNode()->ActiveInHierarchy()) {
        return found->second.Avatar->LabelPoint();
    }
    return ToVector3(player.Position()) + Vector3::Up * (player.Crouched ? CrouchedLabelHeight : StandingLabelHeight);
}

std::optional<DrawnMuzzle> PlayerBodies::MuzzleOf(int playerId) const {
    const auto found = _bodies.find(playerId);
    if (found == _bodies.end() || !found->second.Root->ActiveSelf()) return std::nullopt;
    const RemoteBody& body = found->second;
    const AvatarEquipment* gear = body.Avatar ? body.Avatar->Gear() : nullptr;
    if (!gear && !body.Figure) return std::nullopt;
    // Past the check above, a body without gear is sure to have a figure, so one of the two can be
    // asked.
    const Node* held = gear ? gear->HeldObject() : body.Figure->HeldObject();
    const ItemId item = gear ? gear->HeldItem() : body.Figure->HeldItem();
    if (!held || !WeaponModels::Has(item)) return std::nullopt;

    const WeaponRig& rig = WeaponModels::Get(item).Rig;
    // Rig points are in the weapon's space, but the held node's origin is the grip. With the grip
    // at z 0.1 and the muzzle at z 0.7, the flash appears 0.6 ahead of the hand.
    return DrawnMuzzle{held->TransformPoint(rig.Muzzle - rig.Grip), held->Forward(), rig.Flash};
}

void PlayerBodies::FlinchNear(Vector3 at, bool head, bool heavy, float radius) {
    for (auto& [id, body] : _bodies) {
        // The distance ignores height, and a body exactly at the radius does not flinch. Seated
        // and hidden bodies have no last position and are passed over.
        if (!body.LastPos || (*body.LastPos - at).Flat().Length() >= radius) continue;
        if (body.Figure) body.Figure->Flinch();
        if (body.Avatar) body.Avatar->OnHit(at, head, heavy);
    }
}

}  // namespace OstrelKethra::Client
