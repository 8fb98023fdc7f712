/*
 * Keeps four things in step as structures come and go: the records by id, the index by place, the
 * solids in the collision world and the stability of building pieces. Add and Remove run these
 * updates in a fixed order, because the roof joins and the support graph both read the index.
 * Later changes to a structure go through Refresh, which swaps its old solids for new ones.
 */
#include "shared/world/building/StructureTable.h"

#include <cmath>

#include "shared/world/building/RoofShape.h"
#include "shared/world/building/StructureSolids.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float RoofJoinTolerance = 0.05f;  // In height.
constexpr int SolidsPerPiece = 2;           // At most, for most kinds: a body, and a door's leaf or a lid.

// Heights of 3.00 and 3.04 join, while 3.00 and 3.06 do not.
bool SameRoof(const Structure& roof, const Structure* other) {
    return other != nullptr && other != &roof && StructureDefs::IsFlatRoof(other->Kind) &&
           std::abs(other->Y - roof.Y) < RoofJoinTolerance;
}

// An open door's leaves stay in the world, disabled, so that they can be aimed at. A box in a wreck is only there to be
// aimed at once the lid or door in front of it is open.
void EnableByOpenState(Structure& structure) {
    const int count = static_cast<int>(structure.Solids.size());
    for (int index = 0; index < count; ++index) {
        Solid& solid = *structure.Solids[index];
        if (StructureDefs::IsDoor(structure.Kind))
            solid.Enabled = !structure.Open || Build::DoorPartFixed(structure.Kind, index, count);
        if (Wrecks::IsBox(structure.Kind)) solid.Enabled = structure.Open;
    }
}

}  // namespace

void StructureTable::MakeRoom(int pieces) {
    MakeRoomFor(pieces, [] { return MakeStructure({}); });
    MakeRoomFor(pieces * SolidsPerPiece,
                [] { return Solid::Box(SolidKind::Structure, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f); });
    MakeRoomForEntries<Records>(pieces);
}

StructurePtr StructureTable::Get(int id) const {
    const auto found = All.find(id);
    return found != All.end() ? found->second : nullptr;
}

void StructureTable::Add(StructurePtr structure) {
    // Pieces that rested on the replaced structure may drop to zero here. Attach at the end raises
    // those that the new one can carry.
    Remove(structure->Id);
    Structure& added = *structure;
    All.emplace(added.Id, std::move(structure));
    Insert(added);
    // The joins must be known before the solids are built, and the neighbours can only join a roof
    // that is already in the index.
    if (IsRoof(added.Kind)) added.Join = RoofJoins(added);
    AddSolids(added);
    if (IsRoof(added.Kind)) RefreshRoofsAround(added);
    _supports.Attach(added);
}

std::vector<StructurePtr> StructureTable::Remove(int id) {
    // This pointer keeps the structure usable after its entry is erased below.
    const StructurePtr gone = Get(id);
    if (gone == nullptr) return {};
    // Must run while the neighbours still have their old stability, which shows who depended on
    // this piece.
    const std::vector<Structure*> affected = _supports.Invalidate(*gone);
    All.erase(id);
    RemoveSolids(*gone);
    Erase(*gone);
    if (IsRoof(gone->Kind)) RefreshRoofsAround(*gone);
    // Must follow Erase, or the pieces would find the removed one in the index and count it as
    // support.
    _supports.Restabilise(affected);

    std::vector<StructurePtr> fallen;
    // A piece that stays at zero is reported again when one that it rested on is removed, so a
    // caller can meet the same id twice. Removing an id that is already gone gives an empty list.
    for (const Structure* piece : affected) {
        if (piece->Stability <= 0) fallen.push_back(Get(piece->Id));
    }
    return fallen;
}

void StructureTable::SetOpen(Structure& structure, bool open) {
    if (structure.Open == open) return;
    structure.Open = open;
    if (StructureDefs::IsDoor(structure.Kind) || Wrecks::Toggles(structure.Kind) || Wrecks::IsBox(structure.Kind))
        Refresh(structure);
}

void StructureTable::Refresh(Structure& structure) {
    // A structure outside the table must not put solids into the world, since no removal from the
    // table would take them out again.
    if (Get(structure.Id).get() != &structure) return;
    // The old solids have to go first, because AddSolids overwrites the list that names them.
    RemoveSolids(structure);
    AddSolids(structure);
}

// Leaves the index alone, which suits deployables, as they are listed by id. A building piece
// would stay filed under its old place.
void StructureTable::MoveLoose(Structure& structure, Vec3 position) {
    if (structure.Position() == position) return;
    structure.X = position.X;
    structure.Y = position.Y;
    structure.Z = position.Z;
    Refresh(structure);
}

// Bit n stands for side n, so joins on sides 0 and 2 give 5. Square roofs add corner bits to
// these.
int StructureTable::RoofJoins(const Structure& roof) const {
    int joined = 0;
    for (int side = 0; side < Build::DeckSides(roof.Kind); ++side) {
        if (SameRoof(roof, DeckAcross(roof, side, roof.Level))) joined |= 1 << side;
    }
    if (roof.Kind != StructureKind::Roof) return joined;
    // A corner is plain when the diagonal neighbour agrees with the two sides: all three joined, or not.
    for (int corner = 0; corner < Build::RoofCorners; ++corner) {
        const Structure* diagonal = Deck(roof.Cell() + Build::RoofCorner(corner), roof.Level);
        if (Build::BothSides(joined, corner) != SameRoof(roof, diagonal)) joined |= Build::RoofCornerBit(corner);
    }
    return joined;
}

void StructureTable::AddSolids(Structure& structure) {
    structure.Solids = Build::MakeSolids(structure, &_world.Field);
    structure.Solid = structure.Solids.empty() ? nullptr : structure.Solids.front();
    EnableByOpenState(structure);
    for (const SolidPtr& solid : structure.Solids) _world.Add(solid);
}

void StructureTable::RemoveSolids(const Structure& structure) {
    for (const SolidPtr& solid : structure.Solids) _world.Remove(solid);
}

void StructureTable::RefreshRoofsAround(const Structure& roof) {
    for (int side = 0; side < Build::DeckSides(roof.Kind); ++side) RefreshRoof(DeckAcross(roof, side, roof.Level));
    if (roof.Kind != StructureKind::Roof) return;
    for (int corner = 0; corner < Build::RoofCorners; ++corner)
        RefreshRoof(Deck(roof.Cell() + Build::RoofCorner(corner), roof.Level));
}

void StructureTable::RefreshRoof(Structure* roof) {
    // The slot may hold another kind of deck, or nothing.
    if (roof == nullptr || !IsRoof(roof->Kind)) return;
    const int joined = RoofJoins(*roof);
    // Joins depend on which roofs are present and not on the neighbours' own joins, so a change
    // here need not spread further.
    if (joined == roof->Join) return;
    roof->Join = joined;
    Refresh(*roof);
}

}  // namespace OstrelKethra::Shared
