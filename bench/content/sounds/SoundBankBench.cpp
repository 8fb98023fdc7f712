// Making the whole generated sound bank on the worker pool: its time, and the memory that its clips hold.
#include <benchmark/benchmark.h>

#include "content/sounds/Sounds.h"

namespace OstrelKethra::Client {
namespace {

void RenderWholeBank(benchmark::State& state) {
    std::size_t bytes = 0, clips = 0;
    for (auto _ : state) {
        const std::vector<Sounds::RenderedClip> bank = Sounds::RenderBank();
        bytes = 0;
        for (const Sounds::RenderedClip& clip : bank)
            bytes += clip.Samples.Values.size() * sizeof(clip.Samples.Values[0]);
        clips = bank.size();
        benchmark::DoNotOptimize(bank.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["clips"] = static_cast<double>(clips);
}
BENCHMARK(RenderWholeBank)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace OstrelKethra::Client
