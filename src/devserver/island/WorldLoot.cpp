/*
 * World loot is kept as spots that outlive the structures standing on them. Stock puts a structure
 * up and records its id, the estate's Removed event brings OnRemoved to clear that id and start
 * the timer, and Tick stocks the spot again when the time is up. Wrecks work differently: their
 * parts stay, and the emptied holders among them are refilled in place at intervals.
 */
#include "devserver/island/WorldLoot.h"

#include "shared/loot/Loot.h"
#include "shared/loot/LootTable.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::DevServer {

WorldLoot::WorldLoot(Realm& realm, Estate& estate, Drops& drops) : _realm(realm), _estate(estate), _drops(drops) {
    _onRemoved = estate.Removed.Subscribe([this](const Structure& gone, const Inventory&) { OnRemoved(gone); });
}

void WorldLoot::AddSpot(StructureKind kind, Vec3 position, int facing) {
    Stock(_spots.emplace_back(Spot{kind, position, facing}));
}

void WorldLoot::Stock(Spot& spot) {
    spot.Standing = _estate.Place(spot.Kind, spot.Position, spot.Facing).Id;
    // Only crates are filled on placing. A barrel's loot is rolled in OnRemoved, when it breaks.
    if (Loot::IsCrate(spot.Kind)) Fill(spot.Standing, Loot::TableOf(spot.Kind)->Roll(_realm.Random));
}

void WorldLoot::Fill(int id, const std::vector<ItemStack>& stacks) {
    for (const ItemStack& stack : stacks) _estate.Contents(id)->AddStack(stack);
}

void WorldLoot::OnRemoved(const Structure& gone) {
    // The event comes for every structure the estate removes, so an id that belongs to no spot is
    // ignored. Standing must be 0 for Tick to start waiting for the return.
    const auto spot = std::ranges::find(_spots, gone.Id, &Spot::Standing);
    if (spot == _spots.end()) return;
    spot->Standing = 0;
    spot->ReturnsAt = _realm.Now + Loot::RespawnSeconds(gone.Kind);
    if (Loot::IsBarrel(gone.Kind)) _drops.Spill(gone.Position(), Loot::TableOf(gone.Kind)->Roll(_realm.Random));
}

void WorldLoot::AddWreck(WreckModel model, Vec3 position, int facing) {
    const auto variant = static_cast<std::uint8_t>(model);
    // The mask keeps the facing within the four quarter turns: 5 becomes 1.
    const Structure car{.Edge = static_cast<std::uint8_t>(facing & 3),
                        .X = position.X,
                        .Y = position.Y,
                        .Z = position.Z,
                        .Variant = variant};
    AddWreckPart(car, StructureKind::WreckCar);
    std::map<StructureKind, int> parts;
    for (const StructureKind kind : Wrecks::PartsOf(variant)) parts[kind] = AddWreckPart(car, kind);
    for (int index = 0; index < Wrecks::StashCount(variant); ++index)
        AddWreckPart(car, StructureKind::WreckStash, index);

    for (const auto& [box, chance] : {std::pair{StructureKind::WreckTrunkBox, Wrecks::TrunkBoxChance},
                                      std::pair{StructureKind::WreckCabinBox, Wrecks::CabinBoxChance}}) {
        // A box needs the id of the part that hides it, so the parts are placed first. A variant
        // without that part gets no box, and no chance is drawn for it.
        const auto gate = parts.find(Wrecks::GateOf(variant, box));
        if (gate != parts.end() && _realm.Chance(chance)) _boxBehind[gate->second] = AddWreckPart(car, box);
    }
}

// The part starts as a copy of the car, which gives it the same facing and variant, and is then
// moved by its layout offset. X and Z turn with the car while the height is added as it is. Level
// holds the index, which tells several stashes of one wreck apart.
int WorldLoot::AddWreckPart(const Structure& car, StructureKind kind, int index) {
    const Vec3 local = Wrecks::Layout(car.Variant, kind, index, false).value_or(WreckPartLayout{}).Position;
    const PlanVec offset = Wrecks::Rotate(car.Edge, local.X, local.Z);
    Structure part = car;
    part.Kind = kind;
    part.Level = static_cast<std::uint8_t>(index);
    part.X += offset.X;
    part.Y += local.Y;
    part.Z += offset.Z;
    const int id = _estate.Place(std::move(part)).Id;
    if (Wrecks::HoldsLoot(kind)) {
        _wreckHolders.push_back(id);
        Fill(id, Wrecks::Roll(kind, _realm.Random));
    }
    return id;
}

void WorldLoot::Toggle(Structure& part) {
    _estate.SetOpen(part, !part.Open);
    // The box takes the part's state after the swing and is not flipped by itself, so the two
    // can't drift apart.
    if (const auto box = _boxBehind.find(part.Id); box != _boxBehind.end())
        _estate.SetOpen(*_estate.Find(box->second), part.Open);
}

void WorldLoot::RefillWrecks() {
    // Holders with anything left in them are passed over, so leftovers don't pile up. Both lookups
    // are used unchecked: a holder must stay in the estate for as long as its id is listed.
    for (const int id : _wreckHolders) {
        if (_estate.Contents(id)->IsEmpty()) Fill(id, Wrecks::Roll(_estate.Find(id)->Kind, _realm.Random));
    }
}

void WorldLoot::Tick() {
    if (_realm.Every(Wrecks::RespawnSeconds)) RefillWrecks();
    if (!_realm.Every(1.0f)) return;
    for (Spot& spot : _spots) {
        if (spot.Standing == 0) {
            if (_realm.Now >= spot.ReturnsAt) Stock(spot);
        } else if (Loot::IsCrate(spot.Kind) && _estate.Contents(spot.Standing)->IsEmpty()) {
            // Removing an emptied crate is what starts its return, through OnRemoved. The entry is
            // changed in place, so the loop over _spots goes on undisturbed.
            _estate.Remove(spot.Standing);
        }
    }
}

}  // namespace OstrelKethra::DevServer
