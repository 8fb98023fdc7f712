// Budgets: all the art that entering a world needs is ready in 400 ms, and takes 80 MB.
#include <benchmark/benchmark.h>

#include "content/shaders/Shaders.h"
#include "content/world/WorldContent.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/MonumentArt.h"
#include "platform/render/RenderStats.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Client {
namespace {

constexpr double BytesToMegabytes = 1.0 / (1 << 20);

// Nothing is uploaded here, so the heap holds the meshes and the textures' first level. An upload moves a texture's
// bytes to the GPU and adds its mips.
void GenerateWorldArt(benchmark::State& state) {
    RegisterShaders();
    for (auto _ : state) {
        const MemoryStats before = MemoryStats::Now();
        RegisterWorldContent();
        const auto library = Resources::Load<ArtLibrary>("ArtLibrary");
        const auto monuments = Resources::Load<MonumentArt>("MonumentArt");
        const MemoryStats after = MemoryStats::Now();
        state.counters["heap MB"] = (after.HeapInUseBytes - before.HeapInUseBytes) * BytesToMegabytes;
        state.counters["texture MB"] = (after.TextureBytes - before.TextureBytes) * BytesToMegabytes;
    }
}
BENCHMARK(GenerateWorldArt)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace OstrelKethra::Client
