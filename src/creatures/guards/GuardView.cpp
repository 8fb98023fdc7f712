#include "creatures/guards/GuardView.h"

#include <algorithm>
#include <array>
#include <string>

#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "creatures/guards/GuardGear.h"
#include "net/client/ClientLimits.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/core/GameConfig.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::string_view GuardLook = "Swat";
// The plain characters that wear the suit: one in three guards is the second.
constexpr std::string_view SuitLook = "Lewis";
constexpr std::string_view ThirdSuitLook = "Remy";
// A body built ahead is driven for one frame of this many seconds, seen by an eye standing this far from its feet.
constexpr float ReadyingSeconds = 1.0f / 60.0f;
constexpr Vector3 ReadyingEye{0.0f, GameConfig::EyeHeight, -4.0f};

const std::array<GuardGear::Outfit, GuardLooks::Shades.size()>& Variants() {
    static const auto variants = [] {
        std::array<GuardGear::Outfit, GuardLooks::Shades.size()> all;
        for (std::size_t shade = 0; shade < all.size(); ++shade)
            all[shade] = GuardGear::Build(GuardLooks::Shades[shade]);
        return all;
    }();
    return variants;
}

int PostsOf(const GameClient& client) {
    std::size_t posts = 0;
    for (const MonumentLayout& monument : client.Monuments) posts += monument.Posts.size();
    return static_cast<int>(std::min(posts, ClientLimits::Guards));
}

// The last usable entry of that name.
const CharacterEntry* LastNamed(const CharacterLibrary& library, std::string_view name) {
    const CharacterEntry* found = nullptr;
    for (const CharacterEntry& entry : library.Characters) {
        if (CharacterLibrary::Usable(&entry) && entry.Name == name) found = &entry;
    }
    return found;
}

const CharacterEntry* SuitEntry(const CharacterLibrary& library, int guardId) {
    if (const CharacterEntry* entry = LastNamed(library, guardId % 3 == 0 ? ThirdSuitLook : SuitLook)) return entry;
    if (const CharacterEntry* entry = library.Find(SuitLook)) return entry;
    return library.ForPlayer(guardId);
}

}  // namespace

GuardView::GuardView(Node* parent, const GameClient& client)
    : _parent(parent), _client(client), _sparesWanted(PostsOf(client)) {
    _spares.reserve(ClientLimits::Guards);  // So that keeping a body allocates nothing.
    AvatarEquipment::ExtraBoneDefs.clear();
    for (const GuardGear::Outfit& outfit : Variants()) {
        AvatarEquipment::ExtraBoneDefs.insert(AvatarEquipment::ExtraBoneDefs.end(), outfit.begin(), outfit.end());
    }
}

// A character may linger in the scene until the end of the frame, but the collision world it stood on is the client's.
GuardView::~GuardView() {
    for (auto& [id, body] : _bodies) {
        if (body.Avatar) body.Avatar->SetWorld(nullptr);
    }
    for (Bodies::node_type& spare : _spares) {
        if (spare.mapped().Avatar) spare.mapped().Avatar->SetWorld(nullptr);
    }
}

std::span<const GearDef> GuardView::Variant(int i) {
    return Variants()[static_cast<std::size_t>(GuardLooks::ShadeOf(i))];
}

void GuardView::Update(float dt, Vector3 camPos, bool mobile) {
    if (!CharacterLibrary::ValidInstance()) return;
    _newBodies.NewFrame();
    for (const auto& [id, guard] : _client.Guards) UpdateGuard(guard, dt, camPos, mobile);
    RemoveGone();
}

bool GuardView::MakeSpares(double until) {
    const CharacterLibrary* library = CharacterLibrary::ValidInstance();
    if (!library) return true;
    while (_sparesMade < _sparesWanted) {
        const int guardId = ++_sparesMade;
        Bodies made;
        Body& body = made.emplace(guardId, Create(guardId, 0, *library)).first->second;
        if (body.Avatar) Ready(*body.Avatar, guardId);
        Spare(made.extract(guardId));
        if (Time::RealtimePrecise() >= until) break;
    }
    return _sparesMade == _sparesWanted;
}

// Drives a body once, as a guard with its gun a few metres before the eye, so that the gun's model and the hands'
// grips on it are made now rather than in the frame the guard arrives.
void GuardView::Ready(PlayerAvatar& avatar, int guardId) {
    const RemotePlayer record{.Id = guardId + FirstSource, .Held = GuardRules::Weapon, .Visible = true};
    avatar.SetWorld(_client.World.get());
    avatar.SetVisible(true);
    avatar.Drive(record, Vector3::Zero, ReadyingSeconds, ReadyingEye, false);
}

void GuardView::UpdateGuard(const RemoteGuard& guard, float dt, Vector3 camPos, bool mobile) {
    if (!_bodies.contains(guard.Id) && !_newBodies.Take()) return;
    const Body& body = BodyOf(guard, *CharacterLibrary::ValidInstance());
    const RemotePlayer& record = *guard.Body;
    const bool visible = record.Visible;
    if (body.Root->ActiveSelf() != visible) body.Root->SetActive(visible);
    if (body.Avatar) body.Avatar->SetVisible(visible);
    if (!visible || !body.Avatar) return;

    const Vector3 feet = ToVector3(record.Position());
    body.Root->SetPose(feet, Quaternion::FromYaw(record.Yaw));
    body.Avatar->SetWorld(_client.World.get());
    body.Avatar->Drive(record, feet, dt, camPos, mobile);
    // The server sends the flag with each update, so the flinch plays again every frame while it lasts.
    if (guard.Hurt) body.Avatar->OnHit();
}

GuardView::Body& GuardView::BodyOf(const RemoteGuard& guard, const CharacterLibrary& library) {
    const auto found = _bodies.find(guard.Id);
    if (found != _bodies.end()) return found->second;
    return Take(guard, library);
}

// A spare body of the guard's look and shade, set up again for it, or a new one.
GuardView::Body& GuardView::Take(const RemoteGuard& guard, const CharacterLibrary& library) {
    const CharacterEntry* look = LookOf(guard.Id, library);
    const int shade = GuardLooks::ShadeOf(guard.Id);
    const auto fitting = std::ranges::find_if(_spares, [look, shade](const Bodies::node_type& spare) {
        return spare.mapped().Look == look && spare.mapped().Shade == shade;
    });
    if (fitting == _spares.end()) {
        return _bodies.emplace(guard.Id, Create(guard.Id, guard.Body->GearVersion, library)).first->second;
    }
    Bodies::node_type entry = std::move(*fitting);
    _spares.erase(fitting);
    entry.key() = guard.Id;
    Body& body = entry.mapped();
    body.Root->SetName("Guard " + std::to_string(guard.Id));
    body.Avatar->TakeOver(guard.Id + FirstSource);
    // Its gear is already this look's and shade's; only the version it stands for is the new guard's.
    if (AvatarEquipment* gear = body.Avatar->Gear()) gear->Version = guard.Body->GearVersion;
    return _bodies.insert(std::move(entry)).position->second;
}

void GuardView::Spare(Bodies::node_type entry) {
    Body& body = entry.mapped();
    if (!body.Avatar) return;  // Dropped: there is nothing to keep.
    body.Avatar->SetVisible(false);
    body.Avatar->SetWorld(nullptr);
    body.Root->SetActive(false);
    _spares.push_back(std::move(entry));
}

const CharacterEntry* GuardView::LookOf(int guardId, const CharacterLibrary& library) const {
    if (const CharacterEntry* entry = library.Find(GuardLook)) return entry;
    return SuitEntry(library, guardId);
}

GuardView::Body GuardView::Create(int guardId, int gearVersion, const CharacterLibrary& library) {
    Body body;
    body.Root = Node::Create("Guard " + std::to_string(guardId), _parent.Get());
    body.Look = LookOf(guardId, library);
    body.Shade = GuardLooks::ShadeOf(guardId);
    if (!body.Look) return body;
    body.Avatar = PlayerAvatar::Create(*body.Look, library.Controller, body.Root.Get(), guardId + FirstSource);
    if (!body.Avatar) return body;
    if (body.Look == library.Find(GuardLook)) {
        DressAsGuard(*body.Avatar, body.Shade, gearVersion);
    } else {
        DressInSuit(*body.Avatar, *body.Look, body.Shade, gearVersion);
    }
    return body;
}

// The guard character brings its own uniform: only its colours change, and it wears nothing on top.
void GuardView::DressAsGuard(PlayerAvatar& avatar, int shade, int gearVersion) {
    AvatarEquipment* gear = avatar.Gear();
    if (gear) gear->FaceMaskAllowed = false;
    _looks.Tint(avatar, shade);
    // Handing over the body's own version makes the drive keep this gear until the version changes.
    if (gear) gear->SetDefs({}, gearVersion);
}

void GuardView::DressInSuit(PlayerAvatar& avatar, const CharacterEntry& entry, int shade, int gearVersion) {
    AvatarEquipment* gear = avatar.Gear();
    if (gear) {
        gear->FaceMaskAllowed = false;
        gear->OverrideBody(_looks.SuitMaterial(entry, avatar, shade));
        gear->SetDefs(Variant(shade), gearVersion);
    }
    _looks.Inflate(avatar);
}

void GuardView::RemoveGone() {
    _gone.clear();
    for (const auto& [id, body] : _bodies) {
        if (!_client.Guards.contains(id)) _gone.push_back(id);
    }
    for (const int id : _gone) Spare(_bodies.extract(id));
}

const GuardView::Body* GuardView::Find(int guardId) const {
    const auto found = _bodies.find(guardId);
    return found == _bodies.end() ? nullptr : &found->second;
}

Node* GuardView::RootOf(int guardId) const {
    const Body* body = Find(guardId);
    return body ? body->Root.Get() : nullptr;
}

PlayerAvatar* GuardView::AvatarOf(int guardId) const {
    const Body* body = Find(guardId);
    return body ? body->Avatar.Get() : nullptr;
}

float GuardView::Gait(int guardId) const {
    const Body* body = Find(guardId);
    if (!body || !body->Root->ActiveSelf() || !body->Avatar) return -1.0f;
    return body->Avatar->GaitPhase();
}

std::optional<DrawnMuzzle> GuardView::Muzzle(int source) const {
    const Body* body = IsGuard(source) ? Find(source - FirstSource) : nullptr;
    if (!body || !body->Root->ActiveSelf()) return std::nullopt;
    const AvatarEquipment* gear = body->Avatar ? body->Avatar->Gear() : nullptr;
    const Node* held = gear ? gear->HeldObject() : nullptr;
    const ItemId item = gear ? gear->HeldItem() : ItemId::None;
    if (!held || !WeaponModels::Has(item)) {
        const Node& root = *body->Root;
        const Vector3 point = root.Position() + Vector3::Up * BareMuzzleHeight + root.Forward() * BareMuzzleReach;
        return DrawnMuzzle{point, root.Forward(), 1.0f};
    }
    const WeaponRig& rig = WeaponModels::Get(item).Rig;
    return DrawnMuzzle{held->TransformPoint(rig.Muzzle - rig.Grip), held->Forward(), rig.Flash};
}

void GuardView::OnShot(int source) {
    const Body* body = IsGuard(source) ? Find(source - FirstSource) : nullptr;
    if (body && body->Avatar) body->Avatar->OnShot();
}

}  // namespace OstrelKethra::Client
