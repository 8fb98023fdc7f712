/*
 * Item requests name containers by number, and Reach turns a number into a Stash: the slots plus
 * the rule for what may go in them. An empty Stash means no access, and the handlers that use one
 * give up on it. Opening only records the container on the player. Report then sends its contents,
 * or closes it once it is out of reach, while Tick keeps the lids of boxes in step with who has
 * them open.
 */
#include "devserver/items/Containers.h"

#include "shared/combat/Attachments.h"
#include "shared/core/Crafting.h"
#include "shared/core/Salvage.h"
#include "shared/core/SmelterRules.h"
#include "shared/core/Smelting.h"
#include "shared/core/Upkeep.h"
#include "shared/defenders/TurretRules.h"
#include "shared/loot/Loot.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleFuel.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float ReachSlack = 1.5f;  // Reach is measured to a container's origin, and some are large.
constexpr std::string_view DoesNotGoThere = "Сюда это положить нельзя";

bool HasLid(StructureKind kind) {
    return kind == StructureKind::Box || kind == StructureKind::LargeBox;
}

// Ovens are recognised by a predicate and so are dealt with before the switch. For ovens and
// smelters the slot matters as well as the item; cupboards and turrets judge the item alone. Other
// kinds take anything.
bool StructureAccepts(StructureKind kind, int slot, ItemId item) {
    if (Crafting::IsOven(kind)) return Smelting::Accepts(slot, item);
    switch (kind) {
        case StructureKind::Smelter: return SmelterRules::Accepts(slot, item);
        case StructureKind::Cupboard: return Upkeep::Accepts(item);
        case StructureKind::Turret: return TurretRules::Accepts(item);
        default: return true;
    }
}

}  // namespace

// The player's own pack and worn items are always at hand. Any other container must be the one the
// player has open, and its distance is checked again on each call, so a request made after walking
// away gets nothing.
Stash Containers::Reach(Player& player, int container) {
    if (container == Protocol::SelfContainer) return {&player.Pack};
    if (container == Protocol::WearContainer)
        return {&player.Wear, [](int slot, ItemId item) { return Items::FitsWear(item, slot); }};
    if (container != player.OpenContainer) return {};
    return Protocol::IsVehicleContainer(container) ? ReachVehicle(player, Protocol::VehicleOfContainer(container))
                                                   : ReachStructure(player, container);
}

Stash Containers::ReachStructure(const Player& player, int id) {
    const Structure* structure = _estate.Find(id);
    if (!structure || !Within(structure->Position(), player.Chest(), GameConfig::ContainerRange + ReachSlack))
        return {};
    // The kind is copied into the rule, which therefore does not depend on the structure pointer
    // later.
    return {_estate.Contents(id), std::bind_front(StructureAccepts, structure->Kind)};
}

Stash Containers::ReachVehicle(const Player& player, int id) {
    Vehicle* vehicle = _fleet.Find(id);
    if (!vehicle || !vehicle->InReachOf(player)) return {};
    return {&vehicle->Storage, std::bind_front(VehicleFuel::Accepts, vehicle->Kind)};
}

bool Containers::IsBag(int id) const {
    const Structure* structure = _estate.Find(id);
    return structure && Loot::IsDropBag(structure->Kind);
}

// Reach is not tested here; the next Report does that and closes the container if it fails.
// Forgetting the last message makes that Report send the contents even if they equal what was sent
// before.
void Containers::Open(Player& player, int container) {
    player.OpenContainer = container;
    _realm.Out.Forget(player, S2C::Container);
}

void Containers::Report(Player& player) {
    // Death closes the container just as distance does. The client is then told of id 0 with an
    // empty inventory.
    const Stash open = player.OpenContainer != 0 && !player.Dead ? Reach(player, player.OpenContainer) : Stash{};
    if (!open) player.OpenContainer = 0;
    _realm.Out.SendIfChanged(
        player, ToClient::Container{.Id = player.OpenContainer, .Contents = open ? *open.Items : Inventory()});
}

void Containers::Tick() {
    // Collecting ids in a set lets several players share a chest: its lid stays up until the last
    // of them is done.
    std::set<int> open;
    for (const Player* player : _realm.Players.Online()) {
        const Structure* chest = _estate.Find(player->OpenContainer);
        if (chest && HasLid(chest->Kind)) open.insert(chest->Id);
    }
    for (const int id : open) {
        if (Structure* chest = _estate.Find(id)) _estate.SetOpen(*chest, true);
    }
    // Only lids raised on the previous tick are candidates for closing, so the old set must be
    // compared before the new one replaces it.
    for (const int id : _openLids) {
        Structure* chest = _estate.Find(id);
        if (chest && !open.contains(id)) _estate.SetOpen(*chest, false);
    }
    _openLids = std::move(open);
}

void Containers::Handle(Player& player, const ToServer::MoveItem& request) {
    const Stash from = Reach(player, request.FromContainer), to = Reach(player, request.ToContainer);
    if (!from || !to || !from.Items->HasSlot(request.FromSlot)) return;
    // This is a reference into the source slot, so what Absorb takes below is gone from the
    // container at once.
    ItemStack& stack = from.Items->Slots[request.FromSlot];
    if (stack.IsEmpty()) return;

    // A target slot that doesn't exist means the item was dropped on the container as a whole, and
    // a place is then chosen for it.
    if (to.Items->HasSlot(request.ToSlot)) {
        if (!from.MoveTo(request.FromSlot, to, request.ToSlot)) _realm.Out.Toast(player, DoesNotGoThere);
    } else if (request.ToContainer == Protocol::WearContainer) {
        // Dropped on the worn items as a whole: into the slot of its own kind, if it is worn at all.
        if (!from.MoveTo(request.FromSlot, to, static_cast<int>(Items::Get(stack.Item).Slot)))
            _realm.Out.Toast(player, DoesNotGoThere);
    } else if (from.Items != to.Items) {
        // Moving a part counts as success: if 30 of 50 fit, 20 stay behind and no message is
        // shown. Only an unchanged count is reported.
        const int before = stack.Count;
        to.Absorb(stack);
        if (stack.Count == before) _realm.Out.Toast(player, "Нет подходящего места");
    }
}

void Containers::Handle(Player& player, const ToServer::DropItem& request) {
    const Stash from = Reach(player, request.Container);
    // The slot is emptied in the same step that hands the stack over, so the item can't be in both
    // places.
    if (from && from.Items->HasSlot(request.Slot))
        _drops.Toss(player, std::exchange(from.Items->Slots[request.Slot], {}));
}

void Containers::Handle(Player& player, const ToServer::TakeAll& request) {
    // A drop bag may be emptied without opening it first, but the player must still be near. The
    // player's own pack is turned away below, as it would be absorbed into itself.
    const Stash from = IsBag(request.Id) ? ReachStructure(player, request.Id) : Reach(player, request.Id);
    if (!from || from.Items == &player.Pack) return;
    for (ItemStack& stack : from.Items->Slots) {
        // The copy keeps the item and count from before the move. If 25 of 40 fit, the player is
        // told of 25 and 15 remain in the container.
        const ItemStack before = stack;
        Stash{&player.Pack}.Absorb(stack);
        const int taken = before.Count - stack.Count;
        if (taken > 0) _realm.Out.Send(player, ToClient::Gained{.Item = before.Item, .Count = taken});
    }
    if (!from.Items->IsEmpty()) _realm.Out.Toast(player, "Нет места в инвентаре");
    _realm.Out.Fx(FxKind::Loot, player.Chest(), player.Id);
}

void Containers::Handle(Player& player, const ToServer::OpenBag& request) {
    if (IsBag(request.Id)) Open(player, request.Id);
}

void Containers::Handle(Player& player, const ToServer::OpenVehicleStorage& request) {
    const Vehicle* vehicle = _fleet.Find(request.Id);
    if (!vehicle) return;
    // The right to the storage is checked when it is opened; from then on Reach checks only that
    // the vehicle exists and is near.
    if (!VehicleDefs::MayOpenStorage(vehicle->Owner, player.Id, _realm.AreMates(vehicle->Owner, player.Id))) {
        return _realm.Out.Toast(player, "Это чужой багажник");
    }
    Open(player, Protocol::VehicleContainer(vehicle->Id));
}

void Containers::Handle(Player& player, const ToServer::CloseContainer&) {
    player.OpenContainer = 0;
}

void Containers::Handle(Player& player, const ToServer::Attach& request) {
    const Attachments::Result result = Attachments::Attach(player.Pack, request.Slot, request.Mod);
    if (result != Attachments::Result::Ok) _realm.Out.Toast(player, Attachments::ResultText(result));
}

void Containers::Handle(Player& player, const ToServer::Salvage& request) {
    if (!player.Pack.HasSlot(request.Slot)) return;
    ItemStack& stack = player.Pack.Slots[request.Slot];
    // Taking the last one may empty the stack, so the item, its mod and its loaded rounds are read
    // from this copy afterwards. A firearm with 12 rounds in it gives those 12 back beside the
    // scrap.
    const ItemStack salvaged = stack;
    if (stack.IsEmpty() || !Salvage::CanSalvage(stack.Item)) return _realm.Out.Toast(player, "Это не разобрать");
    stack.Take(1);
    _drops.Gain(player, {ItemId::Scrap, Salvage::HandScrap(salvaged.Item)});
    _drops.Give(player, {salvaged.Mod, 1});
    if (Weapons::IsFirearm(salvaged.Item)) _drops.Give(player, {Items::Get(salvaged.Item).Ammo, salvaged.Ammo});
}

}  // namespace OstrelKethra::DevServer
