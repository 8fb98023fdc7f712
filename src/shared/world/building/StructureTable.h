// Every structure of one world. The table keeps their solids in the collision world, the joins between flat roofs and
// the stability of building pieces. For one thread at a time.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "base/BlockPool.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureIndex.h"
#include "shared/world/building/SupportGraph.h"

namespace OstrelKethra::Shared {

class CollisionWorld;

class StructureTable : public StructureIndex {
public:
    // The world must outlive the table.
    explicit StructureTable(CollisionWorld& world) : _world(world) {}

    CollisionWorld& World() const { return _world; }
    // Null for an unknown id.
    StructurePtr Get(int id) const;

    // Replaces a structure that has the same id.
    void Add(StructurePtr structure);
    // Returns the pieces that this left without any support. They stay until the caller removes them in turn.
    std::vector<StructurePtr> Remove(int id);

    void SetOpen(Structure& structure, bool open);
    // Rebuilds the solids after a change of facing, grade, lock bits or door kind.
    void Refresh(Structure& structure);
    // For objects that are not part of a building, such as a sack or a falling crate.
    void MoveLoose(Structure& structure, Vec3 position);

    // These two also answer for a piece that is not in the table.
    int Evaluate(const Structure& piece) const { return _supports.Evaluate(piece); }
    int RoofJoins(const Structure& roof) const;

    static bool InGraph(const Structure& piece) { return SupportGraph::InGraph(piece); }
    static bool IsFloor(StructureKind kind) { return StructureDefs::IsFloor(kind); }
    static bool IsRoof(StructureKind kind) { return StructureDefs::IsFlatRoof(kind); }

    // Leaves room in the pool for `pieces` more records with their solids and entries, so that pieces which arrive
    // later take blocks that wait there instead of allocating.
    static void MakeRoom(int pieces);

    // By id, each entry in a block of the pool. Read it freely; only the table changes it.
    using Records = std::map<int, StructurePtr, std::less<int>, PoolAllocator<std::pair<const int, StructurePtr>>>;
    Records All;

private:
    void AddSolids(Structure& structure);
    void RemoveSolids(const Structure& structure);
    void RefreshRoofsAround(const Structure& roof);
    void RefreshRoof(Structure* roof);

    CollisionWorld& _world;
    SupportGraph _supports{*this};
};

}  // namespace OstrelKethra::Shared
