/*
 * Carries out the admin panel's commands on the player who sends them or on the world around them.
 * Handle checks the right once, then passes each operation to a helper here or to the system in
 * charge. Vehicle requests come by a second Handle, which also lets other players have the kinds
 * that ToggleDonation has opened. The two Teleport forms meet in the one that takes coordinates,
 * so the same placing rules hold for every destination.
 */
#include "devserver/tools/AdminConsole.h"

#include "shared/core/Durability.h"
#include "shared/world/motion/Swim.h"
#include "shared/world/ruins/Ruin.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr int MaxGive = 10 * Admin::MaxGive;  // Scripts ask for more than the panel offers.
constexpr float AnimalDistance = 12.0f, AnimalRange = 8.0f;
// Keeps teleports this far inside the world's edge, and outside a ruin's rim.
constexpr float WorldMargin = 2.0f;

constexpr ItemCost TestKit[] = {
    {ItemId::MetalHatchet, 1},   {ItemId::MetalPickaxe, 1},
    {ItemId::AssaultRifle, 1},   {ItemId::Bow, 1},
    {ItemId::Hammer, 1},         {ItemId::RifleAmmo, 120},
    {ItemId::Arrow, 30},         {ItemId::Wood, 2000},
    {ItemId::Stone, 2000},       {ItemId::MetalFragments, 1000},
    {ItemId::Scrap, 500},        {ItemId::Cloth, 100},
    {ItemId::LowGradeFuel, 100}, {ItemId::MedKit, 3},
    {ItemId::CookedMeat, 10},
};

// Refills the three meters only; it does not clear Dead.
void Heal(Player& player) {
    player.Hp = GameConfig::MaxHp;
    player.Hunger = Survival::MaxHunger;
    player.Thirst = Survival::MaxThirst;
}

void SetCondition(ItemStack& stack, float health) {
    const int uses = Durability::Max(stack.Item);
    // Health is the share of uses left: with 100 uses, 0.25 gives a Worn of 75. Health 0 would
    // give 100 but is held at 99, so one use remains. Items without a use count are left as they
    // are.
    if (uses > 0) stack.Worn = Min(uses - 1, RoundToInt(static_cast<float>(uses) * (1.0f - Clamp01(health))));
}

}  // namespace

void AdminConsole::Handle(Player& player, const ToServer::Admin& request) {
    // The only check of rights for these operations; the helpers below do not repeat it.
    if (!player.IsAdmin) return _realm.Out.Toast(player, "Нужны права администратора");
    switch (request.Op) {
        case AdminOp::SpawnVehicle: return _systems.Fleet.SpawnBefore(player, request.Vehicle);
        case AdminOp::GiveItem: return Give(player, request.Item, request.Count);
        case AdminOp::TestKit:
            // Give reports a full pack itself, and the loop still tries the remaining items, since
            // a later one may fit on a stack already there.
            for (const auto& [item, count] : TestKit) Give(player, item, count);
            return;
        case AdminOp::Heal: return Heal(player);
        case AdminOp::ToggleGod: player.God = !player.God; return;
        case AdminOp::ToggleFly: player.Fly = !player.Fly; return;
        case AdminOp::TeleportTo: return Teleport(player, request.X, request.Z);
        case AdminOp::TeleportPlace: return Teleport(player, request.Place);
        // Keeps only the part within one day: 1.25 becomes 0.25 and -0.25 becomes 0.75.
        case AdminOp::SetTime: _realm.DayTime = request.DayTime - std::floor(request.DayTime); return;
        case AdminOp::SpawnAnimal: return SpawnAnimal(player, request.Animal);
        case AdminOp::KillAnimals: return KillAnimals(player);
        case AdminOp::ClearInventory: player.Wear.Clear(); return player.Pack.Clear();
        case AdminOp::LearnAll: return player.Known.LearnAll();
        case AdminOp::ToggleDonation: return ToggleDonation(player, request.Vehicle);
        case AdminOp::Die: return _systems.Vitals.Kill(player, "Вы погибли");
        case AdminOp::SetCondition:
            // The slot number comes from the client, so it is checked before it is used as an
            // index.
            if (player.Pack.HasSlot(request.Slot)) SetCondition(player.Pack.Slots[request.Slot], request.Health);
            return;
        case AdminOp::CallAirdrop:
            return _systems.Supplies.Call(AirdropCause::Admin, request.NamesNoPoint()
                                                                   ? std::nullopt
                                                                   : std::optional(PlanVec{request.X, request.Z}));
    }
}

void AdminConsole::Handle(Player& player, const ToServer::VehicleSpawn& request) {
    // Admins may have any kind; others need it in _openToAll.
    if (!player.IsAdmin && !_openToAll.contains(request.Kind))
        return _realm.Out.Toast(player, "Этот транспорт вам недоступен");
    _systems.Fleet.SpawnBefore(player, request.Kind);
}

void AdminConsole::Give(Player& player, ItemId item, int count) {
    // Must come before Items::Get, as the id comes from the client.
    if (!Items::IsValid(item)) return;
    const int stackSize = Items::Get(item).Stack;
    // Hands out one stack at a time: 250 of an item that stacks to 100 go in as 100, 100 and 50. A
    // count of zero or less gives nothing.
    for (int left = Clamp(count, 0, MaxGive); left > 0; left -= stackSize) {
        // A result above 0 means that not everything fitted, so the rest is given up. What went in
        // before stays.
        if (player.Pack.AddStack({item, Min(left, stackSize), Items::ChargeCapacity(item)}) > 0)
            return _realm.Out.Toast(player, "Нет места в инвентаре");
    }
}

void AdminConsole::Teleport(Player& player, float x, float z) {
    const Island& land = _realm.Land;
    const float limit = GameConfig::WorldHalfSize - WorldMargin;
    // Leave the vehicle before PlaceAt, so that the teleport has the last word on the position.
    _systems.Fleet.Unseat(player);
    // The search starts one unit above the terrain at the clamped point.
    Vec3 spot = land.FreeSpotNear(land.OnTerrain(Clamp(x, -limit, limit), Clamp(z, -limit, limit)) + Vec3::Up);
    // In water the player is set at floating depth, not on the bed: with the surface at 10, a
    // FloatDepth of 1.5 and the bed at 4, Y becomes 8.5.
    spot.Y = Max(spot.Y, Swim::SurfaceAt(land.Field, spot.X, spot.Z) - Swim::FloatDepth);
    player.PlaceAt(spot);
}

void AdminConsole::Teleport(Player& player, AdminPlace place) {
    const Island& land = _realm.Land;
    const std::vector<Ruin>& ruins = land.Field.Ruins();
    if (place == AdminPlace::Warehouse || place == AdminPlace::Showcase) {
        const MonumentLayout& site = place == AdminPlace::Warehouse ? land.Warehouse() : land.Showcase();
        return Teleport(player, site.ApproachX, site.ApproachZ);
    }
    // An island without ruins sends the player to the spawn, which also keeps min_element below
    // from being read on an empty list.
    if (place == AdminPlace::Spawn || ruins.empty()) return Teleport(player, land.Spawn.X, land.Spawn.Z);
    const Ruin& nearest = *std::ranges::min_element(
        ruins, {}, [&](const Ruin& ruin) { return ruin.DistanceSq(player.Motor.X, player.Motor.Z); });
    // Arrives just outside the rim on the lower Z side: a ruin at Z 100 with radius 20 gives 78.
    Teleport(player, nearest.X, nearest.Z - nearest.Radius - WorldMargin);
}

void AdminConsole::SpawnAnimal(const Player& player, AnimalKind kind) {
    // Pitch 0 keeps the point level with the feet wherever the player looks, 12 units ahead.
    const Vec3 home = _realm.Land.FreeSpotNear(player.Feet() + Aim::Direction(player.Yaw, 0.0f) * AnimalDistance);
    // The added 90 degrees turn the animal side-on to the player.
    _systems.Wildlife.Spawn(
        {.Kind = kind, .Returns = false, .Home = home, .Range = AnimalRange, .Yaw = player.Yaw + 90.0f});
}

void AdminConsole::KillAnimals(const Player& player) {
    for (const auto& [id, animal] : _systems.Wildlife.All()) {
        // Animals marked Display are spared, however near.
        if (!animal.Display && Within(animal.Position, player.Feet(), Admin::KillRadius)) _systems.Wildlife.Kill(id);
    }
}

void AdminConsole::ToggleDonation(const Player& player, VehicleKind kind) {
    // insert reports whether the kind was new. If it was there already, this call closes it again,
    // so each call flips the state.
    const bool opened = _openToAll.insert(kind).second;
    if (!opened) _openToAll.erase(kind);
    _realm.Out.Toast(
        player, std::string(VehicleDefs::Get(kind).Name) + (opened ? ": доступно всем" : ": только администраторам"));
}

}  // namespace OstrelKethra::DevServer
