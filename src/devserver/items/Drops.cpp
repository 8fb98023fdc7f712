#include "devserver/items/Drops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "shared/core/Durability.h"
#include "shared/core/Graves.h"
#include "shared/core/ItemSacks.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/Build.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float TossDistance = 1.1f;
constexpr float KickReach = 0.4f, KickDistance = 0.3f;
constexpr std::uint8_t SackBumpedAndResting = 3;

// A body falls ahead, back or to either side of where the player stood, some 1.7 m long: a headstone this far off
// along a diagonal stands beside it, not through its legs. Tried in this order; where none has room, at the feet.
constexpr float GraveAside = 1.4f;
constexpr std::array<float, 4> GraveBearings = {135.0f, -135.0f, 45.0f, -45.0f};  // Degrees from the player's yaw.
constexpr float GraveStep = 0.5f;  // Metres of ground above or below the feet that still count as beside the body.
constexpr float GraveLift = 0.3f;  // Height of the sight line that must reach the headstone's spot.

// A sack is some 0.44 m across and 0.32 m high: one dropped where another lies, or into a rock, moves out round it,
// ring by ring, so that it is neither drawn through the other nor hidden inside the rock. Six rings clear the largest
// boulder that a player can stand beside.
constexpr float SackSpacing = 0.5f;
constexpr float SackHeight = 0.32f;
constexpr float SackFloat = 0.1f;  // Ground this much above the sack's bottom, as on a slope, does not hide it.
constexpr int SackRings = 6;
constexpr int SackBearings = 8;
constexpr float SackLift = 0.2f;  // Height of the line along which a sack may move out.

}  // namespace

Drops::Drops(Realm& realm, Estate& estate) : _realm(realm), _estate(estate) {
    _onRemoved = estate.Removed.Subscribe([this](const Structure& gone, const Inventory& contents) {
        if (gone.Owner != 0 && !Loot::IsDropBag(gone.Kind)) Spill(gone.Position(), contents.Slots);
    });
}

void Drops::Give(Player& player, ItemStack stack) {
    if (stack.IsEmpty()) return;
    stack.Count = player.Pack.AddStack(stack);
    if (stack.IsEmpty()) return;
    _realm.Out.Toast(player, "Нет места в инвентаре");
    Toss(player, stack);
}

void Drops::Gain(Player& player, const ItemStack& stack, bool bonus) {
    if (stack.IsEmpty()) return;
    Give(player, stack);
    _realm.Out.Send(player, ToClient::Gained{.Item = stack.Item, .Count = stack.Count, .Bonus = bonus});
}

void Drops::Refund(Player& player, CostList costs) {
    for (const ItemCost& cost : costs) Give(player, {cost.Item, cost.Count});
}

bool Drops::Charge(Player& player, CostList costs) {
    if (!player.Pack.Has(costs)) {
        _realm.Out.Toast(player, "Не хватает ресурсов: " + Items::CostText(costs));
        return false;
    }
    player.Pack.Remove(costs);
    return true;
}

void Drops::WearHeld(Player& player) {
    const ItemId item = player.Held();
    if (Durability::Use(&player.Pack, player.Slot, 1)) _realm.Out.Toast(player, Durability::BrokeText(item));
}

bool Drops::SackNear(Vec3 point, int except) const {
    return std::ranges::any_of(_estate.OfKind(StructureKind::ItemSack), [&](int id) {
        return id != except && PlanDistance(_estate.Find(id)->Position(), point) < SackSpacing;
    });
}

bool Drops::SackFits(Vec3 point, int except) const {
    if (SackNear(point, except)) return false;
    const Vec3 ground = _realm.Land.Below(point);
    return !_realm.Land.Collision.BandBlocked(ground.X, ground.Z, ground.Y + SackFloat, ground.Y + SackHeight);
}

bool Drops::SackPathBlocked(Vec3 from, Vec3 to) const {
    const Vec3 lift = Vec3::Up * SackLift;
    return _realm.Land.Collision.SegmentBlocked(from + lift, to + lift, 0.0f);
}

Vec3 Drops::SackSpot(Vec3 point, Vec3 from) const {
    if (SackFits(point) && (point == from || !SackPathBlocked(from, point))) return point;
    for (int ring = 1; ring <= SackRings; ++ring) {
        std::optional<Vec3> nearest;
        for (int bearing = 0; bearing < SackBearings; ++bearing) {
            const float yaw = 360.0f * static_cast<float>(bearing) / static_cast<float>(SackBearings);
            const Vec3 spot = point + Aim::Direction(yaw, 0.0f) * (SackSpacing * static_cast<float>(ring));
            const float away = PlanDistance(spot, from);
            if (away < SackSpacing || (nearest && away >= PlanDistance(*nearest, from))) continue;  // Not underfoot.
            if (SackFits(spot) && !SackPathBlocked(from, spot)) nearest = spot;
        }
        if (nearest) return *nearest;
    }
    return from;
}

Structure& Drops::PlaceSack(Vec3 point, std::span<const ItemStack> stacks, Vec3 from) {
    Structure& sack = _estate.Place(StructureKind::ItemSack, _realm.Land.Below(SackSpot(point, from)));
    std::ranges::copy(stacks, _estate.Contents(sack.Id)->Slots.begin());
    _estate.ExpireIn(sack, ItemSacks::Lifetime);
    return sack;
}

void Drops::Spill(Vec3 centre, std::span<const ItemStack> stacks, Vec3 from) {
    std::vector<ItemStack> split;
    for (ItemStack rest : stacks) {
        while (!rest.IsEmpty()) {
            ItemStack& stack = split.emplace_back(rest);
            stack.Count = rest.Take(Items::Get(rest.Item).Stack);
        }
    }
    const int count = (static_cast<int>(split.size()) + ItemSacks::Slots - 1) / ItemSacks::Slots;
    const int seed = _realm.Random.Next();
    for (int index = 0; index < count; ++index) {
        const PlanVec spot =
            count == 1 ? PlanVec{centre.X, centre.Z} : ItemSacks::Spill({centre.X, centre.Z}, index, count, seed);
        const auto rest = std::span(split).subspan(index * ItemSacks::Slots);
        PlaceSack({spot.X, centre.Y, spot.Z}, rest.first(Min<std::size_t>(rest.size(), ItemSacks::Slots)), from);
    }
}

void Drops::Toss(const Player& player, const ItemStack& stack) {
    // Where a wall or a rock stands ahead, the sack falls short of it, beside it, or at worst at the feet.
    Spill(player.Feet() + Aim::Direction(player.Yaw, 0.0f) * TossDistance, {&stack, 1}, player.Feet());
}

void Drops::Bury(Player& player) {
    Inventory carried = Graves::Pack(player.Pack, player.Wear);
    player.Pack.Clear();
    player.Wear.Clear();
    if (carried.IsEmpty()) return;
    const Vec3 ground = GraveSpot(player);
    const Structure& grave = _estate.Place({.Kind = StructureKind::Grave,
                                            .Edge = Build::FacingOf(player.Yaw),
                                            .X = ground.X,
                                            .Y = ground.Y,
                                            .Z = ground.Z,
                                            .Owner = player.Id});
    *_estate.Contents(grave.Id) = std::move(carried);
    _estate.ExpireIn(grave, Graves::Lifetime);
}

Vec3 Drops::GraveSpot(const Player& player) const {
    const Vec3 feet = player.Feet();
    const Vec3 lift = Vec3::Up * GraveLift;
    for (const float bearing : GraveBearings) {
        const Vec3 aside = feet + Aim::Direction(player.Yaw + bearing, 0.0f) * GraveAside;
        const Vec3 ground = _realm.Land.Below(aside + Vec3::Up * GraveStep);
        if (std::abs(ground.Y - feet.Y) > GraveStep) continue;
        if (_realm.Land.Collision.SegmentBlocked(feet + lift, ground + lift, 0.0f)) continue;
        return ground;
    }
    return _realm.Land.Below(feet);
}

void Drops::MoveSack(Structure& sack, Vec3 to) {
    if (SackPathBlocked(sack.Position(), to)) return;
    if (!SackFits(to, sack.Id)) return;  // Another sack or a rock stops it as a wall would.
    to = _realm.Land.Below(to);
    _realm.Land.Structures.MoveLoose(sack, to);
    _realm.Out.Broadcast(ToClient::SackMove{.Id = sack.Id, .Pos = to, .Flags = SackBumpedAndResting});
}

void Drops::Tick() {
    RemoveEmpty();
    KickSacks();
}

void Drops::RemoveEmpty() {
    std::vector<int> empty;  // Allocates only on a tick that has something to remove.
    for (const StructureKind kind : {StructureKind::ItemSack, StructureKind::Grave}) {
        for (const int id : _estate.OfKind(kind)) {
            if (_estate.Contents(id)->IsEmpty()) empty.push_back(id);
        }
    }
    for (const int id : empty) _estate.Remove(id);
}

void Drops::KickSacks() {
    const auto walking = [](const Player* player) { return player->Active() && player->Moving(); };
    if (std::ranges::none_of(_realm.Players.Online(), walking)) return;
    for (const int id : _estate.OfKind(StructureKind::ItemSack)) {
        Structure& sack = *_estate.Find(id);
        for (const Player* player : _realm.Players.Online()) {
            if (!walking(player) || !Within(player->Feet(), sack.Position(), KickReach)) continue;
            MoveSack(sack, sack.Position() +
                               Aim::Direction(YawTowards(player->Feet(), sack.Position()), 0.0f) * KickDistance);
        }
    }
}

}  // namespace OstrelKethra::DevServer
