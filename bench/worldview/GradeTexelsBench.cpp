// The processor time that the texels of the building grades' surfaces take on the worker pool, at the sizes that a
// desktop bakes them, before their maps are packed.
#include <benchmark/benchmark.h>

#include "meshes/skins/SurfaceBaker.h"
#include "worldview/structures/looks/GradeTexels.h"

namespace OstrelKethra::Client {
namespace {

struct Surface {
    BuildingSkins::TexelFunction TexelAt;
    int Size;
    float Bump;
};

const Surface Surfaces[] = {
    {GradeTexels::Plaster, 512, 1.5f},     {GradeTexels::Flagstones, 1024, 3.0f}, {GradeTexels::ScrapOuter, 1024, 6.0f},
    {GradeTexels::ScrapInner, 1024, 5.0f}, {GradeTexels::ScrapFloor, 1024, 6.0f}, {GradeTexels::ScrapDoor, 512, 5.0f},
};

void BakeGradeTexels(benchmark::State& state) {
    for (auto _ : state) {
        for (const Surface& surface : Surfaces) {
            benchmark::DoNotOptimize(BuildingSkins::BakePixels(surface.Size, surface.TexelAt, surface.Bump));
        }
    }
}
BENCHMARK(BakeGradeTexels)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace OstrelKethra::Client
