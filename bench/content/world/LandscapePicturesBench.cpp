// The landscape's pictures, painted as a desktop's scene draws them and as the weakest devices' does, which leaves out
// their largest levels.
#include <benchmark/benchmark.h>

#include "content/world/ArtSections.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

void PaintLandscapePictures(benchmark::State& state) {
    const auto levelsSkipped = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PaintLandscape(levelsSkipped).Get());
}
BENCHMARK(PaintLandscapePictures)
    ->ArgName("levels skipped")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace OstrelKethra::Client::WorldArt
