// Budgets: the whole world and the map 200 ms each, a motor step 3 us, a 50 m ray 5 us, neither allocating.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "shared/world/SeededRandom.h"
#include "shared/world/building/StructureSolids.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/map/MapBake.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"
#include "shared/world/motion/PlayerMotor.h"
#include "shared/world/nodes/WorldGen.h"
#include "shared/world/terrain/GroundCover.h"
#include "support/TestWorlds.h"

namespace {
// One count per thread: allocations made by other threads don't show in a benchmark's result, and
// counting needs no lock.
thread_local size_t allocations = 0;
}

// This replaces the allocator of the whole program, so no second replacement, such as the one in
// CountAllocations.h, can be linked beside it.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The compiler may call this form when it knows the size. It has to free with the same allocator
// as the plain form.
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace OstrelKethra::Shared {
namespace {

// The counter is the total over all iterations, not an average, so even a single allocation shows.
template <class Work>
void RunCountingAllocations(benchmark::State& state, Work work) {
    allocations = 0;
    for (auto _ : state) work();
    // The count is read before the counter is written, because adding an entry to the state's
    // counters can itself allocate.
    const auto count = static_cast<double>(allocations);
    state.counters["allocations"] = count;
}

// What a server's welcome says of the reference island.
struct Welcome {
    // The warehouse comes first because its layout is an input to the search for the showcase's
    // site. The placements keep that order.
    Welcome() {
        const HeightField field(ReferenceSeed);
        Nodes = WorldGen::GenerateNodes(field);
        const MonumentLayout warehouse[] = {Monuments::Build(Monuments::FindWarehouseSite(field))};
        Placements = {warehouse[0].Place, ShowcaseLayout::FindSite(field, warehouse)};
    }

    std::vector<NodeSpawn> Nodes;
    std::vector<MonumentPlacement> Placements;
};

// Builds the island from a finished welcome: a solid for each node, then the monuments in the
// order of their placements. Finding sites and generating nodes are not part of it.
struct WelcomedIsland : Island {
    explicit WelcomedIsland(const Welcome& welcome) {
        for (const NodeSpawn& node : welcome.Nodes) World.Add(Build::MakeNodeSolid(node));
        for (const MonumentPlacement& placement : welcome.Placements) Install(placement);
    }
};

void WholeWorld(benchmark::State& state) {
    const Welcome welcome;
    for (auto _ : state) {
        // The island is made and destroyed inside the loop, so both count.
        WelcomedIsland island(welcome);
        benchmark::DoNotOptimize(island);
    }
}
// Processor time is summed over all the process's threads, so work handed to other threads is
// counted too.
BENCHMARK(WholeWorld)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void MapImage(benchmark::State& state) {
    const Welcome welcome;
    const WelcomedIsland island(welcome);
    const GroundCover cover(island.Field, welcome.Nodes);
    for (auto _ : state)
        benchmark::DoNotOptimize(MapBake::Render(island.Field, MapBake::Layers::Of(cover), island.Layouts, 2048));
}
BENCHMARK(MapImage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Runs circles in the warehouse's hall, where the solids stand thickest.
void MotorStep(benchmark::State& state) {
    const WelcomedIsland island{Welcome()};
    // The first layout is the warehouse, because the welcome lists its placement first. Changing
    // that order would start the player elsewhere.
    const MonumentLayout& warehouse = island.Layouts[0];
    const NavNode& start = warehouse.Nodes[warehouse.Node("eastStairFoot")];
    MotorState player{.X = start.X, .Y = start.Y, .Z = start.Z};
    InputCmd cmd{.MoveZ = 1, .Sprint = true};
    RunCountingAllocations(state, [&] {
        // Each step turns by 5 degrees, so 72 steps close a circle: a sequence number of 71 gives
        // 355 and 72 gives 0 again. The increment also gives every command a new number.
        cmd.Yaw = static_cast<float>(cmd.Seq++ % 72) * 5.0f;
        PlayerMotor::Step(player, cmd, GameConfig::TickDt, island.World);
    });
    benchmark::DoNotOptimize(player);
}
BENCHMARK(MotorStep);

// Level shots from eye height, all over the inner island.
void Ray50m(benchmark::State& state) {
    const WelcomedIsland island{Welcome()};
    // A fixed seed gives the same sequence of shots in every run, so results can be compared.
    SeededRandom random(1);
    RunCountingAllocations(state, [&] {
        // Each iteration draws x, z and then the yaw. The time therefore includes three random
        // numbers and a sample of the ground height besides the ray.
        const float x = random.NextSigned() * 200.0f;
        const float z = random.NextSigned() * 200.0f;
        const Vec3 eye{x, island.Field.Sample(x, z) + GameConfig::EyeHeight, z};
        benchmark::DoNotOptimize(island.World.Raycast(eye, Aim::Direction(random.NextSigned() * 180.0f, -5.0f), 50.0f));
    });
}
BENCHMARK(Ray50m);

}  // namespace
}  // namespace OstrelKethra::Shared
