// The cost of loading, changing and aiming at a large base.
#include <benchmark/benchmark.h>

#include <vector>

#include "support/BuildSite.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int Storeys = 3;
constexpr int LargeBaseSide = 14;  // Just over 2,000 pieces.

// A square block of rooms, in the order that it was built.
std::vector<Structure> MakeBase(int side) {
    // Every cell gets a room and then its upper decks, so a deck can take its height from the
    // foundation already standing in that cell. Levels 1 and 2 are floors with walls on them, and
    // level 3 is the roof.
    BuildSite site;
    for (int index = 0; index < side * side; ++index) {
        const GridCell cell{index / side, index % side};
        site.PlaceRoom(cell);
        for (std::uint8_t level = 1; level <= Storeys; ++level) {
            const StructurePtr deck = site.PutDeck(level < Storeys ? StructureKind::Floor : StructureKind::Roof, cell,
                                                   level, site.Table.Foundation(cell)->Y + Build::WallHeight * level);
            // The roof ends the cell here, before the walls, so nothing stands on top of it.
            if (level == Storeys) break;
            for (const Build::DeckSide& edge : Build::DeckEdges(*deck)) {
                // A wall goes up only where Try accepts it, so edges that it refuses are passed
                // over. Put uses the ghost that this Try has just resolved, so no other Try may
                // come between them.
                if (site.Try(StructureKind::Wall, {edge.Middle.X, deck->Y, edge.Middle.Z}) == BuildResult::Ok)
                    site.Put(site.Ghost.ToStructure());
            }
        }
    }
    std::vector<Structure> pieces;
    // The pieces are copied by value, so the list outlives the site and its table.
    for (const auto& [id, piece] : site.Table.All) pieces.push_back(*piece);
    return pieces;
}

void Load(StructureTable& table, const std::vector<Structure>& pieces) {
    // Each table gets its own copies, so one list can be loaded again and again without the tables
    // sharing pieces.
    for (const Structure& piece : pieces) table.Add(std::make_shared<Structure>(piece));
}

void LoadBase(benchmark::State& state) {
    const std::vector<Structure> pieces = MakeBase(static_cast<int>(state.range(0)));
    const BuildSite site;
    for (auto _ : state) {
        // World and table are new in each iteration and are destroyed at its end, so the time
        // covers tearing them down as well as filling them.
        CollisionWorld world(site.Field);
        StructureTable table(world);
        Load(table, pieces);
    }
    state.counters["pieces"] = static_cast<double>(pieces.size());
}
// Sides of 7, 14 and 28 give 49, 196 and 784 rooms. Each step is four times the last, which shows
// how the cost grows with size.
BENCHMARK(LoadBase)->Arg(LargeBaseSide / 2)->Arg(LargeBaseSide)->Arg(LargeBaseSide * 2)->Unit(benchmark::kMillisecond);

// Takes out each piece in turn and puts it back.
void RemoveAndAddPiece(benchmark::State& state) {
    BuildSite site;
    Load(site.Table, MakeBase(LargeBaseSide));
    int turn = 0;
    for (auto _ : state) {
        // The remainder is taken before 1 is added, so the ids run from 1 to the table's size and
        // then start over. This relies on ids without gaps, which holds because each piece returns
        // before the next turn. The pointer keeps the piece alive while it is out of the table.
        const StructurePtr piece = site.Table.Get(1 + turn++ % static_cast<int>(site.Table.All.size()));
        benchmark::DoNotOptimize(site.Table.Remove(piece->Id));
        site.Table.Add(piece);
    }
}
BENCHMARK(RemoveAndAddPiece)->Unit(benchmark::kMicrosecond);

// Only the resolving is timed: nothing is put down, so every iteration asks about the same point
// in an unchanged base.
void ResolveGhost(benchmark::State& state, StructureKind kind) {
    BuildSite site;
    Load(site.Table, MakeBase(LargeBaseSide));
    for (auto _ : state) benchmark::DoNotOptimize(site.Try(kind, {-0.5f, 5.3f, 20.0f}));
}
BENCHMARK_CAPTURE(ResolveGhost, Foundation, StructureKind::Foundation)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ResolveGhost, TriFloor, StructureKind::TriFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace OstrelKethra::Shared
