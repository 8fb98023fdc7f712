/*
 * Finds what the player is aiming at and what the use button would act on, and leaves both in the
 * shared state. FindTarget tries its searches in a fixed order and keeps the first that fits, so
 * that order is the priority. PickUse then weighs an aimed target against the strip's bag and the
 * vehicles, and may put its own choice in the target's place. The kind of use is written last,
 * from whichever target is left.
 */
#include "screens/overlay/AimSearch.h"

#include <fmt/format.h>

#include <iterator>

#include "app/GameRoot.h"
#include "app/actions/AimedSolid.h"
#include "net/client/GameClient.h"
#include "screens/vehicle/VehicleHud.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "shared/combat/animals/Animals.h"
#include "shared/core/Interactables.h"
#include "shared/core/Items.h"
#include "shared/core/SmelterRules.h"
#include "shared/loot/Loot.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/world/building/DoorLocks.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/terrain/FreshWater.h"
#include "shared/world/wrecks/Wrecks.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float UseReach = GameConfig::InteractRange;
constexpr float WaterReach = 3.2f;
constexpr float NearFlatSq = 16.0f;  // 4 m.
constexpr float NearReach = 3.6f;
constexpr float NearAngleCos = 0.9702957f;  // 14 degrees.
constexpr float CoverSlack = 0.05f;         // A solid this little in front of a carcass or water does not hide it.
constexpr float NearSlack = 0.5f;           // Nor this much in front of a nearby structure.
constexpr float VehicleRay = 4.0f;
// In degrees. Farther than this from the crate, a ray on the vehicle does not count as aimed at
// the crate.
constexpr float CrateCone = 20.0f;
constexpr int BottleCharges = 5;

// Empty in touch mode, where there is no key to name.
std::string KeyText(std::string_view desktop) {
    return Settings::TouchMode() ? std::string() : std::string(desktop);
}

// Besides returning the verb, this may change the target: a door adds its lock to the name, and a
// breakable thing replaces the key. The name must therefore be set before the call, or the lock's
// text would be lost.
std::string_view VerbOf(const Structure& piece, const GameClient& client, HudTarget& target) {
    using enum StructureKind;
    if (StructureDefs::IsDoor(piece.Kind)) {
        target.Name += (piece.Lock & DoorLocks::HasCode) ? " · с кодом" : " · разблокирована";
        // Asked before the door's state, so a player who may not pass is offered the code whether
        // it is open or closed.
        if (!client.MayPassDoor(piece)) return "Ввести код";
        return piece.Open ? "Закрыть" : "Открыть";
    }
    switch (piece.Kind) {
        case Cupboard: return "Открыть";
        case LootBag:
        case Grave: return "Обыскать";
        case ItemSack: return "Подобрать";
        case Furnace:
        case Campfire: return piece.Open ? "Открыть (горит)" : "Открыть";
        case Workbench1:
        case Workbench2:
        case Workbench3: return "Крафт и изучение";
        default: break;
    }
    // Kinds that have no verb of their own above get one by the way they are interacted with.
    switch (Interactables::Of(piece.Kind)) {
        case InteractKind::LootCrate: return Wrecks::IsPart(piece.Kind) && !piece.Open ? "Открыть" : "Обыскать";
        case InteractKind::Breakable: target.Key = KeyText("ЛКМ"); return "Разбить";
        case InteractKind::Recycler: return piece.Open ? "Переработчик (работает)" : "Переработать";
        case InteractKind::Pickup: return "Подобрать";
        default: return "Открыть";
    }
}

}  // namespace

// Clears the target in place: its texts keep their storage, so that aiming at the same thing frame after frame
// builds them again without allocating.
void AimSearch::Reset(HudTarget& target) const {
    target.Kind = TargetKind::None;
    target.Use = UseTarget::None;
    target.Aimed = false;
    target.Id = 0;
    target.Verb.clear();
    target.Name.clear();
    // The use key is the default; carcasses, breakable things and sea water replace or clear it
    // later.
    target.Key = KeyText(KeyBinds::Name(KeyBinds::Act::Use));
    target.Icon = {};
    // Below 0 means that there is no health to show, as 0 is itself a valid share.
    target.Hp01 = -1.0f;
    target.Dist = 0.0f;
}

void AimSearch::Update() {
    FindTarget(_state.Target);
    PickUse();
    _state.Target.Use = UseKind(_state.Target);
}

void AimSearch::FindTarget(HudTarget& target) const {
    // Cleared first, so that each early return below leaves an empty target and not the last
    // frame's.
    Reset(target);
    const GameClient& client = *_root.Client;
    if (client.Dead || client.InVehicle() || !_root.View || _root.InventoryOpen) return;
    // An open container stops the search, unless it is the one shown as a strip.
    if (client.OpenContainer && !client.StripOpen()) return;
    const AimRay ray = _root.Aim();
    const bool hammer = _root.HoldingHammer();
    bool done = false;
    if (!hammer && (FindStuck(target) || FindCarcass(ray, target))) return;
    // With done set, the search ends with nothing: when the hammer is held and the aim is on no
    // piece allowed in build mode, water, vehicles and nearby structures must not be tried either.
    if (FindWorld(ray, hammer, target, done) || done) {
        if (done) Reset(target);
        return;
    }
    if (FindWater(ray, target)) return;
    if (const ClientVehicle* seat = _vehicles.Target()) {
        Reset(target);
        // Aimed stays false, so PickUse does not take this for an aimed target; AddVehicles puts
        // the vehicle forward itself.
        target.Kind = TargetKind::Vehicle;
        target.Id = seat->Id;
        return;
    }
    if (!FindNear(ray, target)) Reset(target);
}

bool AimSearch::FindStuck(HudTarget& target) const {
    const GameClient& client = *_root.Client;
    const StuckPick pick = client.StuckUnderAim();
    const auto stuck = client.Stuck.find(pick.Id);
    // The pick may hold nothing, or an id that the table does not have; either way the search goes
    // on.
    if (!pick || stuck == client.Stuck.end()) return false;
    const ItemId returns = stuck->second.Returns();
    target.Kind = TargetKind::Stuck;
    target.Id = pick.Id;
    target.Aimed = true;
    target.Verb = "Подобрать";
    target.Name = Items::Get(returns).Name;
    target.Icon = Icons::Item(returns);
    return true;
}

bool AimSearch::FindCarcass(const AimRay& ray, HudTarget& target) const {
    const GameClient& client = *_root.Client;
    const auto body = client.RaycastAnimal(ray.Origin, ray.Direction, UseReach);
    if (!body || !body->Animal->Dead()) return false;
    const auto cover = client.World->Raycast(ray.Origin, ray.Direction, body->Distance);
    // A carcass 2 m away is still offered with a solid at 1.97 m, but not with one at 1.9 m, which
    // is nearer than 2 - 0.05 = 1.95.
    if (cover && cover->Distance < body->Distance - CoverSlack) return false;
    target.Kind = TargetKind::Carcass;
    target.Id = body->Animal->Id;
    target.Aimed = true;
    target.Key = KeyText("ЛКМ");
    target.Verb = "Разделать";
    target.Name = Animals::Get(body->Animal->Kind).Corpse;
    target.Icon = Icons::Item(ItemId::RawMeat);
    target.Hp01 = Clamp01(body->Animal->Health);
    return true;
}

bool AimSearch::FindWorld(const AimRay& ray, bool hammer, HudTarget& target, bool& done) const {
    const GameClient& client = *_root.Client;
    const auto hit = client.World->Raycast(ray.Origin, ray.Direction, UseReach, RayFilter::TouchOpenDoors);
    const StructurePtr piece = StructureHit(client, hit);
    if (piece && Interactables::Of(piece->Kind) != InteractKind::None) {
        // The comma sets done and still returns false: nothing was found, yet the caller must not
        // look further.
        if (hammer && !PromptRules::AllowedInBuildMode(UseOf(piece->Kind))) return done = true, false;
        target.Kind = TargetKind::Structure;
        target.Id = piece->Id;
        target.Aimed = true;
        // The hit is read without a check, which relies on StructureHit giving a piece only when
        // there is a hit.
        target.Dist = hit->Distance;
        Describe(*piece, target);
        return true;
    }
    // With the hammer in hand bushes are passed over too.
    if (hammer) return done = true, false;
    if (!HitsBush(client, hit)) return false;
    target.Kind = TargetKind::Bush;
    target.Id = hit->Solid->EntityId;
    target.Aimed = true;
    target.Dist = hit->Distance;
    target.Verb = "Собрать";
    target.Name = "Куст";
    target.Icon = Icons::Item(ItemId::Berries);
    return true;
}

bool AimSearch::FindWater(const AimRay& ray, HudTarget& target) const {
    const GameClient& client = *_root.Client;
    const std::optional<WaterHit> water = FreshWater::RayHit(*client.Field, ray.Origin, ray.Direction, WaterReach);
    if (!water) return false;
    const auto cover = client.World->Raycast(ray.Origin, ray.Direction, water->Distance, RayFilter::TouchOpenDoors);
    // Only a hit that has a Solid can hide the water, whereas in FindCarcass any hit near enough
    // does.
    if (cover && cover->Solid && cover->Distance < water->Distance - CoverSlack) return false;
    target.Kind = TargetKind::Water;
    target.Aimed = true;
    target.Dist = water->Distance;
    target.Icon = Icons::Item(ItemId::WaterBottle);
    DescribeWater(water->Fresh, _root.HotbarStack(), target);
    return true;
}

void AimSearch::DescribeWater(bool fresh, const ItemStack& held, HudTarget& target) {
    // Only here is it known whether the water is fresh, so Use carries that on to UseKind.
    target.Use = fresh ? UseTarget::Water : UseTarget::SeaWater;
    if (!fresh) {
        target.Key.clear();
        target.Verb = "Морская вода";
        target.Name = "солёная, пить нельзя";
    } else if (held.Item == ItemId::WaterBottle) {
        // A flask with charges to spare is filled, and a full one is drunk from: 3 of 5 offers to
        // fill, 5 of 5 to drink.
        target.Verb = held.Ammo < BottleCharges ? "Наполнить флягу" : "Попить";
        // Appends to the name, so it counts on Reset having emptied it.
        fmt::format_to(std::back_inserter(target.Name), "Пресная вода · фляга {}/{}", held.Ammo, BottleCharges);
    } else {
        target.Verb = "Попить";
        target.Name = "Пресная вода";
    }
}

// Only a structure can stand in its own way: a node or a vehicle that shares its id hides it like anything else.
bool AimSearch::InSight(const AimRay& ray, Vec3 point, const Structure& piece) const {
    // The distance is divided by below, so the point must not lie at the ray's origin; FindNear
    // drops points nearer than 0.01 before it calls this.
    const Vec3 way = point - ray.Origin;
    const float distance = way.Length();
    const auto hit = _root.Client->World->Raycast(ray.Origin, way / distance, distance, RayFilter::TouchOpenDoors);
    // For a point 3 m away, a solid at 2.6 m does not hide it, and one at 2 m does, unless it is
    // the piece itself.
    if (!hit || hit->Distance >= distance - NearSlack) return true;
    return hit->Solid && hit->Solid->Kind == SolidKind::Structure && hit->Solid->EntityId == piece.Id;
}

// Doors and deployables are the only pieces that can be used, so only they are searched: a base has thousands of
// others. On a tie the piece with the higher id wins.
bool AimSearch::FindNear(const AimRay& ray, HudTarget& target) const {
    const StructureTable& table = *_root.Client->Structures;
    // Starting at the cone's edge makes one comparison do two jobs: a piece outside the cone loses
    // at once, and one inside must be at least as close to the aim as the best so far.
    float best = NearAngleCos;
    const Structure* pick = nullptr;
    const auto consider = [&](const Structure& piece) {
        if (Interactables::Of(piece.Kind) == InteractKind::None) return;
        // A cheap sieve before the square root; its flat 4 m is wider than the 3.6 m tested below.
        if (Square(piece.X - ray.Origin.X) + Square(piece.Z - ray.Origin.Z) > NearFlatSq) return;
        // The angle is taken to a point above the piece's position, higher for a door than for a
        // deployable.
        const Vec3 point = piece.Position() + Vec3::Up * (StructureDefs::IsDoor(piece.Kind) ? 1.1f : 0.45f);
        const Vec3 way = point - ray.Origin;
        const float distance = way.Length();
        if (distance > NearReach || distance < 0.01f) return;
        const float cosine = Vec3::Dot(ray.Direction, way / distance);
        // InSight casts a ray, so it comes last and runs only for a piece that would win. The tie
        // goes by id so that the result does not hang on the order in which the pieces are
        // visited.
        if (cosine < best || (pick && cosine == best && piece.Id < pick->Id) || !InSight(ray, point, piece)) return;
        best = cosine;
        pick = &piece;
    };
    for (const Structure* piece : table.Deployables()) consider(*piece);
    for (const Structure* piece : table.InOpenings()) consider(*piece);
    if (!pick) return false;
    target.Kind = TargetKind::Structure;
    target.Id = pick->Id;
    // Found near the aim and not on it, so it is shown, but PickUse does not put it forward.
    target.Aimed = false;
    Describe(*pick, target);
    return true;
}

void AimSearch::Describe(const Structure& piece, HudTarget& target) const {
    // Must come before VerbOf, which may append to the name.
    target.Name = StructureDefs::Name(piece.Kind);
    target.Icon = Icons::Structure(piece.Kind);
    // A working smelter shows its heat in place of a verb, cut to a whole percent: 0.456 gives 45.
    if (Interactables::Of(piece.Kind) == InteractKind::Smelter && !StructureDefs::IsDoor(piece.Kind) && piece.Open) {
        target.Verb.clear();
        fmt::format_to(std::back_inserter(target.Verb), "Греется: {}%",
                       static_cast<int>(SmelterRules::Heat01(piece) * 100.0f));
    } else if (Interactables::Of(piece.Kind) == InteractKind::Smelter) {
        target.Verb = "Открыть";
    } else {
        target.Verb = VerbOf(piece, *_root.Client, target);
    }
    const float maxHp = StructureDefs::MaxHp(piece);
    // Drop bags and pieces with at most 1 health show none; others give a share, such as 150 of
    // 200 as 0.75.
    target.Hp01 = Loot::IsDropBag(piece.Kind) || maxHp <= 1.0f ? -1.0f : Clamp01(piece.Hp / maxHp);
}

UseTarget AimSearch::UseOf(StructureKind kind) {
    switch (Interactables::Of(kind)) {
        case InteractKind::None:
        // A breakable thing is struck and not used, so it counts as nothing for the use button.
        case InteractKind::Breakable: return UseTarget::None;
        case InteractKind::Door: return UseTarget::Door;
        default: return UseTarget::Usable;
    }
}

UseTarget AimSearch::UseKind(const HudTarget& target) const {
    switch (target.Kind) {
        case TargetKind::Structure: {
            // The target holds only an id, so the piece is looked up again and may no longer be
            // there.
            const StructurePtr piece = _root.Client->Structures->Get(target.Id);
            return piece ? UseOf(piece->Kind) : UseTarget::None;
        }
        case TargetKind::Vehicle: return UseTarget::Vehicle;
        case TargetKind::Carcass: return UseTarget::Carcass;
        case TargetKind::Bush: return UseTarget::Bush;
        // The only kind that reads back the Use already in the target, since the kind alone does
        // not tell sea from fresh water.
        case TargetKind::Water: return target.Use == UseTarget::SeaWater ? UseTarget::SeaWater : UseTarget::Water;
        case TargetKind::Stuck: return UseTarget::Stuck;
        default: return UseTarget::None;
    }
}

void AimSearch::PickUse() {
    // Cleared before the early returns, so that an old choice cannot outlive the moment it was
    // made for.
    _state.UseChoice = UseSource::None;
    _state.UseChoiceId = 0;
    _useCands.clear();
    const GameClient& client = *_root.Client;
    if (client.Dead || client.InVehicle() || !_root.View || _root.InventoryOpen) return;
    const AimRay ray = _root.Aim();
    const HudTarget& target = _state.Target;
    if (target.Aimed && PromptRules::UseButton(UseKind(target), true, true))
        _useCands.push_back(UseCandidate::Ray(UseSource::Aimed, target.Dist, target.Id));
    const StructurePtr bag = client.StripOpen() ? client.Structures->Get(client.StripBagId) : nullptr;
    // Has to run before AddVehicles, because it may clear the candidates gathered so far.
    if (bag) AddStripBag(ray, *bag);
    AddVehicles(ray);

    const int chosen = UsePick::Choose(_useCands, UsePick::AimCone);
    // With no choice made, the target that FindTarget left stays as it is.
    if (chosen < 0) return;
    _state.UseChoice = _useCands[chosen].Source;
    _state.UseChoiceId = _useCands[chosen].Id;
    if (_state.UseChoice == UseSource::Strip) {
        // The bag is not null here: the Strip source is added only when there is one.
        TargetStripBag(*bag);
    } else if (_state.UseChoice != UseSource::Aimed) {
        // A seat and a crate give the same kind of target; only UseChoice tells them apart.
        Reset(_state.Target);
        _state.Target.Kind = TargetKind::Vehicle;
        _state.Target.Id = _state.UseChoiceId;
    }
}

void AimSearch::AddStripBag(const AimRay& ray, const Structure& bag) {
    const GameClient& client = *_root.Client;
    const HudTarget& target = _state.Target;
    const bool aimedAtBag = target.Kind == TargetKind::Structure && target.Id == bag.Id && target.Aimed;
    // The bag is already in the list as the aimed target. That entry is dropped so that the bag
    // competes once, as the strip, and keeps its ray distance.
    if (aimedAtBag) _useCands.clear();
    _useCands.push_back({.Source = UseSource::Strip,
                         .RayHit = aimedAtBag,
                         .RayDistance = aimedAtBag ? target.Dist : 0.0f,
                         .AngleDeg = UsePick::AngleTo(ray.Origin, ray.Direction, bag.Position() + Vec3::Up * 0.25f),
                         .Distance = std::hypot(bag.X - client.RenderX, bag.Z - client.RenderZ),
                         .Proximity = true,
                         .Id = bag.Id});
}

void AimSearch::TargetStripBag(const Structure& bag) {
    HudTarget& target = _state.Target;
    Reset(target);
    target.Kind = TargetKind::Structure;
    target.Id = bag.Id;
    target.Aimed = true;
    Describe(bag, target);
    // Describe writes a verb and a health of its own, so these two must follow it.
    target.Verb = "Забрать всё";
    target.Hp01 = -1.0f;
}

void AimSearch::AddVehicles(const AimRay& ray) {
    const GameClient& client = *_root.Client;
    const auto hit = client.World->Raycast(ray.Origin, ray.Direction, VehicleRay);
    int rayVehicle = 0;
    float rayDistance = 0.0f;
    // A vehicle's solid carries its id negated: -7 stands for vehicle 7. When none is hit,
    // rayVehicle stays 0, which counts on no vehicle having that id.
    if (HitsKind(hit, SolidKind::Vehicle) && client.Vehicles.contains(-hit->Solid->EntityId)) {
        rayVehicle = -hit->Solid->EntityId;
        rayDistance = hit->Distance;
    }
    const Vec3 feet = client.RenderPos();
    const ClientVehicle* crate = _vehicles.CrateTarget();
    if (crate) {
        const Vec3 storage = VehicleDefs::StoragePos(crate->State, crate->Kind);
        const float angle = UsePick::AngleTo(ray.Origin, ray.Direction, storage);
        // The ray counts only when it meets this vehicle and points within the cone: at 25 degrees
        // from the storage, a hit on the vehicle leaves the crate merely near.
        _useCands.push_back({.Source = UseSource::VehicleCrate,
                             .RayHit = angle <= CrateCone && crate->Id == rayVehicle,
                             .RayDistance = rayDistance,
                             .AngleDeg = angle,
                             .Distance = (storage - (feet + Vec3::Up)).Length(),
                             .Proximity = true,
                             .Id = crate->Id});
    }
    const ClientVehicle* seat = _vehicles.Target();
    // A vehicle that offers both its crate and its seat goes in once, as the crate.
    if (!seat || seat == crate) return;
    _useCands.push_back({.Source = UseSource::Vehicle,
                         .RayHit = seat->Id == rayVehicle,
                         .RayDistance = rayDistance,
                         .AngleDeg = UsePick::AngleTo(ray.Origin, ray.Direction, seat->State.Pos + Vec3::Up * 0.8f),
                         .Distance = (seat->State.Pos - feet).Length(),
                         .Proximity = true,
                         .Id = seat->Id});
}

}  // namespace OstrelKethra::Client
