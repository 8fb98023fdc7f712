// The processor time that baking the cabin's four surfaces takes on the worker pool: their texels alone, and the
// texels with the maps packed into blocks, at full size and at the smaller size that the low tier bakes and draws them
// at.
#include <benchmark/benchmark.h>

#include "meshes/skins/CabinTexels.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client {
namespace {

constexpr int Size = 512;

struct Surface {
    BuildingSkins::TexelFunction TexelAt;
    float Bump;
};

const Surface Surfaces[] = {
    {CabinTexels::Logs, 14.0f},
    {[](float u, float v) {
         return CabinTexels::Planks(u, v, {0.84f, 0.68f, 0.47f}, 3);
     },
     3.0f},
    {CabinTexels::Shingles, 4.0f},
    {[](float u, float v) {
         return CabinTexels::Planks(u, v, {0.56f, 0.39f, 0.22f}, 4);
     },
     3.0f},
};

void BakeCabinTexels(benchmark::State& state) {
    for (auto _ : state) {
        for (const Surface& surface : Surfaces) {
            benchmark::DoNotOptimize(BuildingSkins::BakePixels(Size, surface.TexelAt, surface.Bump));
        }
    }
}
BENCHMARK(BakeCabinTexels)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// The argument is the number of largest levels that the scene leaves out, which the maps are then baked without.
void BakeAndPackCabinMaps(benchmark::State& state) {
    Platform::QualitySettings::Current().SceneMipsSkipped = static_cast<int>(state.range(0));
    const int side = BuildingSkins::BakedSide(Size);
    for (auto _ : state) {
        for (const Surface& surface : Surfaces) {
            const SurfaceMaps maps = BuildingSkins::Bake(side, surface.TexelAt, surface.Bump * side / Size);
            for (const TexturePtr& map : {maps.Albedo, maps.Normal, maps.Mask}) map->FinishCompressing();
        }
    }
    Platform::QualitySettings::Current().SceneMipsSkipped = 0;
}
BENCHMARK(BakeAndPackCabinMaps)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace OstrelKethra::Client
