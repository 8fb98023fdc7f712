// A frame with thirty running animals, all near enough to be posed in it. The aim is 1 ms, without allocation.
#include <benchmark/benchmark.h>

#include "creatures/AnimalStage.h"
#include "platform/render/RenderStats.h"

namespace OstrelKethra::Client {
namespace {

constexpr int AnimalCount = 30;

void ThirtyNearAnimals(benchmark::State& state) {
    Testing::ResetScene();
    AnimalStage stage;
    stage.Shape([](float x, float z) { return 10.0f + 2.0f * std::sin(0.1f * x) * std::cos(0.13f * z); });
    for (int id = 0; id < AnimalCount; ++id) {
        const int column = id % 6, row = id / 6;
        stage.AddAnimal(id, static_cast<AnimalKind>(id % 4), -2.0f * column, -2.0f * row);
    }
    stage.Play(1.0f, 6.0f);
    for (auto _ : state) stage.Play(AnimalStage::FrameTime, 6.0f);
    state.counters["allocated"] = RenderStats::LastFrame().AllocatedBytes;
}
BENCHMARK(ThirtyNearAnimals)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
}  // namespace OstrelKethra::Client
