// What the characters cost: generating the library at start-up, and posing one figure on all three layers.
#include <benchmark/benchmark.h>

#include "content/shaders/Shaders.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Renderer.h"
#include "support/Characters.h"

namespace OstrelKethra::Client {
namespace {

// The CPU time is that of all threads together.
void GenerateLibrary(benchmark::State& state) {
    RegisterShaders();
    for (auto _ : state) {
        RegisterCharacter();
        const auto library = Resources::Load<CharacterLibrary>(CharacterLibrary::ResourceName);
        state.counters["body vertices"] =
            library->Characters[0].Prefab->GetComponentInChildren<Renderer>()->GetMesh()->Data().VertexCount();
        for (const CharacterEntry& entry : library->Characters) entry.Prefab->DestroyNow();
    }
}
BENCHMARK(GenerateLibrary)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// Between two directions and two paces, which blends the most clips.
void EvaluateThreeLayers(benchmark::State& state) {
    RegisterShaders();
    Animator& figure = Testing::SpawnCharacter();
    figure.SetFloat(AnimatorHash("MoveX"), 1.5f);
    figure.SetFloat(AnimatorHash("MoveZ"), 4.0f);
    figure.Play(1, AnimatorHash("RifleAim"));
    figure.Play(2, AnimatorHash("HitFront"), 0.2f);
    for (const int layer : {1, 2}) figure.SetLayerWeight(layer, 0.8f);
    for (int frame = 0; frame < 120; ++frame) figure.Evaluate(1.0f / 60.0f);

    const auto before = MemoryStats::BytesAllocatedByThisThread();
    for (auto _ : state) figure.Evaluate(1.0f / 60.0f);
    const auto allocated = MemoryStats::BytesAllocatedByThisThread() - before;
    state.counters["bytes allocated"] = static_cast<double>(allocated);
    figure.GetNode()->DestroyNow();
}
BENCHMARK(EvaluateThreeLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace OstrelKethra::Client
