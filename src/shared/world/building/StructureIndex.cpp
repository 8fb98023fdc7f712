/*
 * Files building pieces under integer keys made from their place, and answers questions about
 * neighbouring decks, walls and doors from those maps. Insert asks FilingFor which maps and keys
 * suit a piece and keeps the answer, so that Erase can later undo exactly that filing. Square
 * decks and stairs go by cell and triangles by rounded centre, while walls and inserts go by
 * position and, if they stand on the grid, by cell edge too. The queries about overlaps, wall
 * counts and chains of foundations build on these lookups.
 */
#include "shared/world/building/StructureIndex.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "shared/world/building/StructureDefs.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float TriOverlapReach = 3.6f;  // Decks whose centres are further apart cannot overlap.

// X takes the upper 32 bits, Z bits 16 to 31 and the level bits 4 to 15, which leaves the lowest
// four bits zero for an edge. The bias makes negative coordinates positive: cell (0, 0) at level 1
// gives 32768 above and 0x80000010 below. Z must lie between -32768 and 32767, or two cells share
// a key.
std::int64_t CellKey(GridCell cell, int level) {
    constexpr std::uint32_t Bias = 32768;
    const std::uint64_t high = static_cast<std::uint32_t>(cell.X) + Bias;
    const std::uint32_t low = ((static_cast<std::uint32_t>(cell.Z) + Bias) << 16) | ((level & 0xFFF) << 4);
    return static_cast<std::int64_t>((high << 32) | low);
}

// Edge 2 of cell (0, 0) at level 1 turns the lower half 0x80000010 into 0x80000012.
std::int64_t EdgeKey(GridCell cell, int edge, int level) {
    return CellKey(cell, level) | (edge & 0xFF);
}

std::int64_t Quantise(float coordinate) {
    return Build::Nearest(coordinate / StructureIndex::KeyStep);
}

// Each step has 22 bits, enough for -2097152 to 2097151. The level keeps only its low eight bits,
// so -1 is packed as 255.
std::int64_t PointKey(std::int64_t stepX, std::int64_t stepZ, int level) {
    constexpr std::int64_t Bias = 1 << 21;
    return ((stepX + Bias) << 30) | ((stepZ + Bias) << 8) | (level & 0xFF);
}

Structure* Lookup(const std::unordered_map<std::int64_t, Structure*>& map, std::int64_t key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

void InsertById(std::vector<Structure*>& list, Structure& piece) {
    list.insert(std::ranges::upper_bound(list, piece.Id, {}, &Structure::Id), &piece);
}

}  // namespace

Structure* StructureIndex::Deck(GridCell cell, int level) const {
    return Lookup(_decks, CellKey(cell, level));
}

Structure* StructureIndex::Stairs(GridCell cell, int level) const {
    return Lookup(_stairs, CellKey(cell, level));
}

Structure* StructureIndex::Edge(GridCell cell, int edge, int level) const {
    return Lookup(_edges, EdgeKey(cell, edge, level));
}

Structure* StructureIndex::Door(GridCell cell, int edge, int level) const {
    return Lookup(_doors, EdgeKey(cell, edge, level));
}

Structure* StructureIndex::CarryingWallAt(PlanVec middle, int level) const {
    // A piece at level 0 that looks for a wall below asks for level -1, which the point key cannot
    // tell from 255.
    Structure* wall = level >= 0 ? WallAt(middle, level) : nullptr;
    return wall != nullptr && StructureDefs::Carries(wall->Kind) ? wall : nullptr;
}

// A position near a rounding boundary may have been filed one step away, so each step within the
// tolerance is tried. A wall filed at 1.54 has step 15, while 1.56 rounds to 16; the range from
// 1.53 to 1.59 covers both. As 0.06 is less than a step, there are at most two candidates per axis
// and four in all.
Structure* StructureIndex::Find(const PointMap& map, PlanVec point, int level) {
    if (map.ByKey.empty()) return nullptr;
    const std::int64_t lastX = Quantise(point.X + KeyTolerance);
    const std::int64_t firstZ = Quantise(point.Z - KeyTolerance);
    const std::int64_t lastZ = Quantise(point.Z + KeyTolerance);
    for (std::int64_t stepX = Quantise(point.X - KeyTolerance); stepX <= lastX; ++stepX) {
        for (std::int64_t stepZ = firstZ; stepZ <= lastZ; ++stepZ) {
            if (Structure* piece = Lookup(map.ByKey, PointKey(stepX, stepZ, level))) return piece;
        }
    }
    return nullptr;
}

Structure* StructureIndex::DeckBeside(const Build::DeckSide& side, int level, const Structure* except) const {
    const PlanVec squareCentre = side.Normal * Build::HalfCell + side.Middle;
    const GridCell cell = Build::CellOf(squareCentre);
    // From a triangle's slanted side this point may miss the centre of the cell, and a square deck
    // there would not share the side.
    const PlanVec miss = squareCentre - cell.Centre();
    if (std::abs(miss.X) < KeyTolerance && std::abs(miss.Z) < KeyTolerance) {
        Structure* square = Deck(cell, level);
        if (square != nullptr && square != except) return square;
    }
    // A triangle centred here may still be turned so that none of its sides is this one, hence the
    // check of its edges.
    Structure* triangle = TriDeck(Build::TriBeyond(side), level);
    return triangle != nullptr && triangle != except && Build::HasEdgeAt(*triangle, side.Middle) ? triangle : nullptr;
}

Structure* StructureIndex::DeckAcross(const Structure& deck, int side, int level) const {
    return DeckBeside(Build::DeckEdge(deck.Kind, deck.Plan(), deck.Edge, side), level, &deck);
}

int StructureIndex::FullWallsOnSides(StructureKind kind, PlanVec centre, int edge, int level) const {
    const auto hasWall = [&](const Build::DeckSide& side) { return CarryingWallAt(side.Middle, level) != nullptr; };
    return static_cast<int>(std::ranges::count_if(Build::DeckEdges(kind, centre, edge), hasWall));
}

bool StructureIndex::DeckSpaceFree(StructureKind kind, PlanVec centre, int edge, int level) const {
    const Build::PerSide<PlanVec> outline = Build::DeckPoly(kind, centre, edge, OverlapSlack);
    const auto [west, east] = std::ranges::minmax(outline, {}, &PlanVec::X);
    const auto [south, north] = std::ranges::minmax(outline, {}, &PlanVec::Z);
    // Only cells under the outline's bounding box can hold a square deck that overlaps it.
    // Triangles keep to no cell, so they are tested separately.
    for (int cellX = Build::CellOf(west.X); cellX <= Build::CellOf(east.X); ++cellX) {
        for (int cellZ = Build::CellOf(south.Z); cellZ <= Build::CellOf(north.Z); ++cellZ) {
            const Structure* deck = Deck({cellX, cellZ}, level);
            if (deck != nullptr && Solid::PolysOverlap(outline, Build::DeckPoly(*deck), 0.0f)) return false;
        }
    }
    return !OverlapsTriDeck(outline, centre, level);
}

bool StructureIndex::OverlapsTriDeck(std::span<const PlanVec> outline, PlanVec centre, int level) const {
    return std::ranges::any_of(TriDecks(), [&](const Structure* deck) {
        // Comparing squares, here at most 12.96, spares distant triangles the costlier polygon
        // test.
        return deck->Level == level && (deck->Plan() - centre).LengthSq() <= Square(TriOverlapReach) &&
               Solid::PolysOverlap(outline, Build::DeckPoly(*deck), 0.0f);
    });
}

// Searches breadth first. The start is marked as visited but not queued, so it needs no foundation
// and is not itself asked about land. The limit counts the start and is checked before each cell
// is asked: with a limit of 5, a start with four neighbouring foundations gives false at once.
bool StructureIndex::ChainReachesLand(GridCell start, const std::function<bool(GridCell)>& onLand, int limit) const {
    std::unordered_set<Key> visited = {CellKey(start, 0)};
    std::vector<GridCell> queue;
    const auto expand = [&](GridCell cell) {
        for (const GridCell step : CellBlock) {
            const GridCell neighbour = cell + step;
            if (Foundation(neighbour) != nullptr && visited.insert(CellKey(neighbour, 0)).second)
                queue.push_back(neighbour);
        }
    };
    expand(start);
    // By index, since expanding a cell appends to the queue and may move its storage.
    for (std::size_t next = 0; next < queue.size() && std::ssize(visited) < limit; ++next) {
        if (onLand(queue[next])) return true;
        expand(queue[next]);
    }
    return false;
}

StructureIndex::Filing StructureIndex::FilingFor(const Structure& piece) {
    const Key cellKey = CellKey(piece.Cell(), piece.Level);
    const Key edgeKey = EdgeKey(piece.Cell(), piece.Edge, piece.Level);
    const Key pointKey = PointKey(Quantise(piece.X), Quantise(piece.Z), piece.Level);
    const bool onGrid = !Build::IsFreeEdge(piece);
    // Triangles must come first, because IsDeck holds for them as well.
    if (StructureDefs::IsTri(piece.Kind)) return {.Points = &_tris, .PointKey = pointKey};
    if (StructureDefs::IsDeck(piece.Kind)) return {&_decks, cellKey};
    if (StructureDefs::IsStairs(piece.Kind)) return {&_stairs, cellKey};
    if (StructureDefs::IsWallLike(piece.Kind)) return {onGrid ? &_edges : nullptr, edgeKey, &_wallsAt, pointKey};
    if (StructureDefs::InOpening(piece.Kind)) return {onGrid ? &_doors : nullptr, edgeKey, &_doorsAt, pointKey};
    return {};
}

void StructureIndex::Insert(Structure& piece) {
    if (StructureDefs::IsDeployable(piece.Kind)) {
        InsertById(_deployables, piece);
        return;
    }
    const Filing filing = _filings[&piece] = FilingFor(piece);
    if (filing.Slots != nullptr) (*filing.Slots)[filing.SlotKey] = &piece;
    if (filing.Points == nullptr) return;
    // A new key starts out null. A displaced piece must leave the ordered list too, or the list
    // would still name a piece that lookups no longer find.
    Structure*& holder = filing.Points->ByKey[filing.PointKey];
    if (holder != nullptr) std::erase(filing.Points->InOrder, holder);
    holder = &piece;
    InsertById(filing.Points->InOrder, piece);
}

void StructureIndex::Erase(const Structure& piece) {
    const auto filed = _filings.extract(&piece);
    if (filed.empty()) {
        std::erase(_deployables, &piece);
        return;
    }
    const Filing& filing = filed.mapped();
    // A later piece may have taken this place, and its entry must survive the removal of the one
    // it displaced.
    if (filing.Slots != nullptr && Lookup(*filing.Slots, filing.SlotKey) == &piece) filing.Slots->erase(filing.SlotKey);
    if (filing.Points != nullptr && Lookup(filing.Points->ByKey, filing.PointKey) == &piece) {
        filing.Points->ByKey.erase(filing.PointKey);
        std::erase(filing.Points->InOrder, &piece);
    }
}

}  // namespace OstrelKethra::Shared
