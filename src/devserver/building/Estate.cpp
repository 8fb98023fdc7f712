/*
 * Runs the life of structures from placing to removal, along with their inventories, expiry times
 * and the index by kind. Changes are made in the world first and then broadcast. Each removal
 * passes through RemoveOne, which clears the side tables before raising Removed, and losing a
 * graded piece also brings down whatever no longer has support.
 */
#include "devserver/building/Estate.h"

#include "shared/core/Crafting.h"
#include "shared/core/Graves.h"
#include "shared/core/ItemSacks.h"
#include "shared/core/SmelterRules.h"
#include "shared/core/Upkeep.h"
#include "shared/defenders/TurretRules.h"
#include "shared/loot/Airdrops.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/Build.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float FootingTolerance = 0.5f;  // A deployable this far above its ground has lost its floor.

// A count above zero also decides that Place creates an inventory at all; for other kinds Contents
// returns null.
int SlotsOf(StructureKind kind) {
    switch (kind) {
        case StructureKind::Cupboard: return Upkeep::Slots;
        case StructureKind::Turret: return TurretRules::Slots;
        case StructureKind::Grave: return Graves::Slots;
        case StructureKind::LootBag:
        case StructureKind::ItemSack: return ItemSacks::Slots;
        case StructureKind::Smelter: return SmelterRules::Slots;
        case StructureKind::SupplyCrate: return Airdrops::CrateSlots;
        case StructureKind::Recycler: return Loot::RecyclerSlots;
        default:
            return Wrecks::HoldsLoot(kind) || Loot::IsCrate(kind) ? Loot::CrateSlots : Crafting::ContainerSlots(kind);
    }
}

}  // namespace

Structure& Estate::Place(Structure draft) {
    // Ids start at 1 and only grow, which leaves 0 free to mean no structure.
    draft.Id = _nextId++;
    draft.Hp = StructureDefs::MaxHp(draft);
    // Structures without an owner belong to the world and get no edit window. The decay of
    // uncovered pieces also derives their placing time from this value.
    if (draft.Owner != 0) draft.EditUntil = _realm.Now + Build::EditWindowSeconds;
    const auto structure = std::make_shared<Structure>(std::move(draft));
    _realm.Land.Structures.Add(structure);
    _byKind[static_cast<std::size_t>(structure->Kind)].push_back(structure->Id);
    if (const int slots = SlotsOf(structure->Kind); slots > 0) _contents.emplace(structure->Id, Inventory(slots));
    _realm.Out.Broadcast(ToClient::StructureAdd{.Record = RecordOf(*structure)});
    return *structure;
}

// Masking keeps the facing within 0 to 3, so 5 becomes 1 and -1 becomes 3.
Structure& Estate::Place(StructureKind kind, Vec3 position, int facing) {
    return Place({.Kind = kind,
                  .Cx = Build::CellOf(position.X),
                  .Cz = Build::CellOf(position.Z),
                  .Edge = static_cast<std::uint8_t>(facing & 3),
                  .X = position.X,
                  .Y = position.Y,
                  .Z = position.Z});
}

void Estate::Remove(int id) {
    const Structure* structure = Find(id);
    if (!structure) return;
    // The kind must be read before the removal, after which the pointer may dangle. Only graded
    // pieces bear others, so the costly scan is skipped for the rest.
    const bool bearing = StructureDefs::IsGraded(structure->Kind);
    RemoveOne(id);
    if (bearing) RemoveUnsupported();
}

void Estate::RemoveOne(int id) {
    const Structure* found = Find(id);
    if (!found) return;
    // Subscribers get this copy, as the original may be destroyed by the next line.
    const Structure gone = *found;
    _realm.Land.Structures.Remove(id);
    for (std::vector<int>& ids : _byKind) std::erase(ids, id);  // A door may have changed its kind.
    _expiry.erase(id);
    const auto contents = _contents.extract(id);
    _realm.Out.Broadcast(ToClient::StructureRemove{.Id = id});
    // Raised last, so a subscriber that looks up the id finds neither structure nor contents.
    Removed.Raise(gone, contents ? contents.mapped() : Inventory());
}

void Estate::RemoveUnsupported() {
    const Island& land = _realm.Land;
    // One fall can take the support from another piece, so passes repeat until one finds nothing.
    // Ids are gathered first because removing would disturb the walk over the structures.
    for (std::vector<int> falling;; falling.clear()) {
        for (const auto& [id, structure] : land.Structures.All) {
            // For a deployable at height 3, ground found at 2.6 still carries it, while ground at
            // 2.4 lets it fall.
            const bool floats = structure->Owner != 0 && StructureDefs::IsPlayerDeployable(structure->Kind) &&
                                land.Below(structure->Position() - Vec3::Up * (GameConfig::StepUp - 0.05f)).Y <
                                    structure->Y - FootingTolerance;
            if (floats || !Build::IsSupported(*structure)) falling.push_back(id);
        }
        if (falling.empty()) return;
        for (const int id : falling) RemoveOne(id);
    }
}

void Estate::Damage(Structure& structure, float amount) {
    const StructureKind kind = structure.Kind;
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0.0f) || StructureDefs::Indestructible(kind) || Loot::Indestructible(kind) || Loot::IsDropBag(kind))
        return;
    structure.Hp -= amount;
    if (structure.Hp > 0.0f) return Announce(structure);
    // The caller's reference may be dead after this, and a graded piece can take others with it.
    Remove(structure.Id);
}

void Estate::SetOpen(Structure& structure, bool open) {
    if (structure.Open == open) return;
    _realm.Land.Structures.SetOpen(structure, open);
    Announce(structure);
}

void Estate::Announce(const Structure& structure) {
    _realm.Out.Broadcast(ToClient::StructureUpdate::Of(structure, EditSecondsLeft(structure)));
}

void Estate::Reshape(Structure& structure) {
    _realm.Land.Structures.Refresh(structure);
    Announce(structure);
}

Inventory* Estate::Contents(int id) {
    const auto found = _contents.find(id);
    return found == _contents.end() ? nullptr : &found->second;
}

// Returns ids rather than pointers, so callers may remove structures while going through the list,
// provided they look up each id again.
std::vector<int> Estate::Around(Vec3 point, float radius) const {
    std::vector<int> ids;
    for (const auto& [id, structure] : _realm.Land.Structures.All) {
        if (Within(structure->Position(), point, radius)) ids.push_back(id);
    }
    return ids;
}

ToClient::StructureRecord Estate::RecordOf(const Structure& structure) const {
    return ToClient::StructureRecord::Of(structure, EditSecondsLeft(structure));
}

float Estate::EditSecondsLeft(const Structure& structure) const {
    return static_cast<float>(Max(0.0, structure.EditUntil - _realm.Now));
}

void Estate::Tick() {
    if (!_realm.Every(1.0f)) return;
    // The due ids are collected first because Remove erases from the expiry map. With one check
    // per second, a structure can outlive its time by up to about a second.
    std::vector<int> due;
    for (const auto& [id, time] : _expiry) {
        if (time <= _realm.Now) due.push_back(id);
    }
    for (const int id : due) Remove(id);
}

}  // namespace OstrelKethra::DevServer
