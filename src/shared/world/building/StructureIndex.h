// Finds building pieces by their place. Square pieces are found by their grid slot; triangles, and the walls and doors
// that may stand on their sides, by position. Every lookup gives null where there is nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "shared/world/building/BuildGrid.h"

namespace OstrelKethra::Shared {

class StructureIndex {
public:
    static constexpr float KeyStep = 0.1f;  // The grid that positions are rounded to.
    static constexpr float KeyTolerance = 0.03f;
    static constexpr float OverlapSlack = 0.06f;  // Keeps decks that only share a side from counting as overlapping.

    // Square decks only.
    Structure* Deck(GridCell cell, int level) const;
    Structure* Foundation(GridCell cell) const { return Deck(cell, 0); }
    Structure* Stairs(GridCell cell, int level) const;
    Structure* Edge(GridCell cell, int edge, int level) const;
    Structure* Door(GridCell cell, int edge, int level) const;

    Structure* TriDeck(PlanVec centre, int level) const { return Find(_tris, centre, level); }
    Structure* WallAt(PlanVec middle, int level) const { return Find(_wallsAt, middle, level); }
    Structure* CarryingWallAt(PlanVec middle, int level) const;
    Structure* DoorAt(PlanVec middle, int level) const { return Find(_doorsAt, middle, level); }

    // Each in the order of ids, which settles ties in placement.
    std::span<Structure* const> TriDecks() const { return _tris.InOrder; }
    std::span<Structure* const> Walls() const { return _wallsAt.InOrder; }
    // Doors, windows and bars.
    std::span<Structure* const> InOpenings() const { return _doorsAt.InOrder; }
    std::span<Structure* const> Deployables() const { return _deployables; }

    // The deck of either shape that has this side and lies where its normal points.
    Structure* DeckBeside(const Build::DeckSide& side, int level, const Structure* except = nullptr) const;
    Structure* DeckAcross(const Structure& deck, int side, int level) const;

    // These two ask about a deck that need not exist.
    int FullWallsOnSides(StructureKind kind, PlanVec centre, int edge, int level) const;
    bool DeckSpaceFree(StructureKind kind, PlanVec centre, int edge, int level) const;
    bool OverlapsTriDeck(std::span<const PlanVec> outline, PlanVec centre, int level) const;
    // Whether foundations that touch at sides or corners lead from the cell to land, within `limit` cells.
    bool ChainReachesLand(GridCell start, const std::function<bool(GridCell)>& onLand, int limit) const;

protected:
    StructureIndex() = default;
    StructureIndex(const StructureIndex&) = delete;
    StructureIndex& operator=(const StructureIndex&) = delete;
    ~StructureIndex() = default;

    // A piece displaces whatever held its place before.
    void Insert(Structure& piece);
    void Erase(const Structure& piece);

private:
    using Key = std::int64_t;
    using SlotMap = std::unordered_map<Key, Structure*>;

    struct PointMap {
        SlotMap ByKey;
        std::vector<Structure*> InOrder;
    };

    // Where a piece was filed. Its own fields may have changed by the time it is erased.
    struct Filing {
        SlotMap* Slots = nullptr;
        Key SlotKey = 0;
        PointMap* Points = nullptr;
        Key PointKey = 0;
    };

    static Structure* Find(const PointMap& map, PlanVec point, int level);
    Filing FilingFor(const Structure& piece);

    SlotMap _decks, _stairs, _edges, _doors;
    PointMap _tris, _wallsAt, _doorsAt;
    std::vector<Structure*> _deployables;
    std::unordered_map<const Structure*, Filing> _filings;
};

}  // namespace OstrelKethra::Shared
