// The cost of building each model, which is paid when a weapon is first drawn. The budget is 5 ms a model.

#include <benchmark/benchmark.h>

#include "content/shaders/Shaders.h"
#include "content/weapons/WeaponContent.h"
#include "weapons/WeaponBuilders.h"
#include "weapons/art/WeaponTextures.h"
#include "weapons/parts/DiyWeapons.h"
#include "weapons/tools/ToolBuilder.h"

namespace OstrelKethra::Client {
namespace {

// Called at the start of several benchmarks and over and over by PartModels, so registering again
// has to be harmless.
void RegisterContent() {
    RegisterShaders();
    RegisterWeaponContent();
}

// Adds one run for each item that has a model, with the item's id as its argument. It is applied
// while the benchmarks are being registered, before any of them runs, so Has must be able to
// answer before RegisterContent is called.
void ItemsWithModels(benchmark::internal::Benchmark* benchmark) {
    for (int id = 0; id < static_cast<int>(ItemIdCount); ++id) {
        if (WeaponModels::Has(static_cast<ItemId>(id))) benchmark->Arg(id);
    }
}

void Weapon(benchmark::State& state) {
    RegisterContent();
    const auto item = static_cast<ItemId>(state.range(0));
    state.SetLabel(std::string(NameOf(item)));
    // Assembling is repeated in full each time. The counter is overwritten with the same item's
    // triangles, so the last value stands.
    for (auto _ : state) state.counters["triangles"] = WeaponBuilders::Assemble(item).Triangles;
}
BENCHMARK(Weapon)->Apply(ItemsWithModels)->Unit(benchmark::kMillisecond);

void CodeBuiltTool(benchmark::State& state, void (*draw)(ToolModels::Builder&)) {
    for (auto _ : state) {
        // A new builder for each round, so that one tool's shapes don't pile up on those of the
        // round before. Making the mesh is part of the time.
        ToolModels::Builder builder;
        draw(builder);
        benchmark::DoNotOptimize(builder.ToMesh("tool"));
    }
}
BENCHMARK_CAPTURE(CodeBuiltTool, Hatchet, ToolModels::Hatchet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CodeBuiltTool, Pickaxe, ToolModels::Pickaxe)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CodeBuiltTool, Hammer, ToolModels::Hammer)->Unit(benchmark::kMillisecond);

void Chainsaw(benchmark::State& state) {
    RegisterContent();
    // The lookup of the chainsaw is timed together with the combining.
    for (auto _ : state)
        benchmark::DoNotOptimize(DiyWeapons::Combine(*DiyWeapons::Get(ItemId::Chainsaw), {}, {}, "tool"));
}
BENCHMARK(Chainsaw)->Unit(benchmark::kMillisecond);

// These two are paid once, while the game loads.

void PartModels(benchmark::State& state) {
    // The shaders are registered here too, so the figure covers more than the part models.
    for (auto _ : state) RegisterContent();
}
BENCHMARK(PartModels)->Unit(benchmark::kMillisecond);

void Textures(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WeaponArt::MakeTextures(true));
}
BENCHMARK(Textures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace OstrelKethra::Client
