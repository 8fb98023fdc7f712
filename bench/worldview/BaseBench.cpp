// The world view before a base of 2,000 pieces, on the main thread and without rasterising. The aims are 3 ms and 900
// draws for a frame of the merged base, and no frame over 8 ms when a piece is placed or removed.
#include <benchmark/benchmark.h>

#include <ctime>

#include "worldview/WorldViewFixture.h"

namespace OstrelKethra::Client {
namespace {

// 13 by 13 cells on 4 storeys, with 3 pieces in each room, make 2,028 pieces.
constexpr int Side = 13;  // Cells.
constexpr int Storeys = 4;
constexpr float SettleSeconds = 4.0f;

// Processor time of the calling thread only: waiting and the work of other threads don't count. 2
// s and 500,000 ns give 2000.5.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Borrows a test fixture outside a test run, so the constructor calls SetUp itself and TestBody is
// overridden, empty, only to make the class concrete.
class LargeBase : public WorldViewFixture {
public:
    LargeBase() {
        SetUp();
        for (int level = 0; level < Storeys; ++level) {
            for (int cell = 0; cell < Side * Side; ++cell) AddRoom({cell % Side, cell / Side}, level);
        }
        LookFrom({19.5f, DeckY + 8.0f, -25.0f}, {19.5f, DeckY + 5.0f, 19.5f});
        // Lets the new base settle before anything is measured; otherwise the first timed frames
        // would include the merging.
        Run(SettleSeconds);
    }

    void Frame() { Run(FrameSeconds); }
    // Storeys is one level above the highest one built, which is 3, so this place is free. The id
    // returned is what Remove needs.
    int PlaceDeck() { return Add(StructureKind::Floor, {5, 5}, BuildGrade::Wood, 0, Storeys); }
    using WorldViewFixture::Remove;

    // From the change until everything is merged again.
    template <typename Change>
    double LongestFrameAfter(Change change) {
        double longest = 0.0;
        for (int frame = 0; frame < RoundToInt(SettleSeconds / FrameSeconds); ++frame) {
            const double start = ThreadMilliseconds();
            // The change runs inside the first frame's time, so its own cost counts towards the
            // longest frame and not just what follows from it.
            if (frame == 0) change();
            Frame();
            longest = Max(longest, ThreadMilliseconds() - start);
        }
        return longest;
    }

private:
    void TestBody() override {}

    void AddRoom(GridCell cell, int level) {
        // Grades run from 1 to 3 and change from one cell to the next along X and from storey to
        // storey: X = 4 on level 1 gives 1 + 5 % 3 = 3.
        const auto grade = static_cast<BuildGrade>(1 + (cell.X + level) % 3);
        Add(level == 0 ? StructureKind::Foundation : StructureKind::Floor, cell, grade, 0, level);
        // Each room brings one wall and one doorway, on edges of different directions. Its other
        // sides are left to the neighbouring rooms, so no edge is filled twice.
        Add(StructureKind::Wall, cell, grade, Build::EdgeAlongX, level);
        Add(StructureKind::Doorway, cell, grade, Build::EdgeAlongZ, level);
    }
};

void MergedFrame(benchmark::State& state) {
    LargeBase base;
    for (auto _ : state) base.Frame();
    state.counters["draws"] = Platform::RenderStats::LastFrame().DrawCalls;
    state.counters["triangles"] = static_cast<double>(Platform::RenderStats::LastFrame().Triangles);
    state.counters["allocated"] = static_cast<double>(Platform::RenderStats::LastFrame().AllocatedBytes);
}
BENCHMARK(MergedFrame)->Unit(benchmark::kMillisecond)->Iterations(500);

void PlaceAndRemove(benchmark::State& state) {
    LargeBase base;
    for (auto _ : state) {
        int id = 0;
        // Placing comes first because it sets the id that the removal uses. Its frames run for the
        // whole settling time, so the removal starts from a settled base.
        state.counters["longest ms, place"] = base.LongestFrameAfter([&] { id = base.PlaceDeck(); });
        state.counters["longest ms, remove"] = base.LongestFrameAfter([&] { base.Remove(id); });
    }
}
BENCHMARK(PlaceAndRemove)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace OstrelKethra::Client
