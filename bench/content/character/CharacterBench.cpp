// What the characters cost: generating the library at start-up, and posing one figure on all three layers.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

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
Animator& FigureOnThreeLayers() {
    RegisterShaders();
    Animator& figure = Testing::SpawnCharacter();
    figure.SetFloat(AnimatorHash("MoveX"), 1.5f);
    figure.SetFloat(AnimatorHash("MoveZ"), 4.0f);
    figure.Play(1, AnimatorHash("RifleAim"));
    figure.Play(2, AnimatorHash("HitFront"), 0.2f);
    for (const int layer : {1, 2}) figure.SetLayerWeight(layer, 0.8f);
    return figure;
}

void EvaluateThreeLayers(benchmark::State& state) {
    Animator& figure = FigureOnThreeLayers();
    for (int frame = 0; frame < 120; ++frame) figure.Evaluate(1.0f / 60.0f);

    const auto before = MemoryStats::BytesAllocatedByThisThread();
    for (auto _ : state) figure.Evaluate(1.0f / 60.0f);
    const auto allocated = MemoryStats::BytesAllocatedByThisThread() - before;
    state.counters["bytes allocated"] = static_cast<double>(allocated);
    figure.GetNode()->DestroyNow();
}
BENCHMARK(EvaluateThreeLayers)->Unit(benchmark::kMicrosecond);

// Not a timing: a fingerprint of every bone of that figure over 600 frames, its pace and direction turning and the
// flinch started again every second. A change that is meant to make evaluating cheaper must leave it as it was.
void PosesOfThreeLayers(benchmark::State& state) {
    Animator& figure = FigureOnThreeLayers();
    std::uint32_t hash = 2166136261u;
    const auto mix = [&hash](float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 16777619u; };
    for (auto _ : state) {
        for (int frame = 0; frame < 600; ++frame) {
            const float turn = static_cast<float>(frame) / 60.0f;
            figure.SetFloat(AnimatorHash("MoveX"), 3.0f * std::sin(turn));
            figure.SetFloat(AnimatorHash("MoveZ"), 4.0f * std::cos(turn * 0.7f));
            if (frame % 60 == 0) figure.Play(2, AnimatorHash("HitFront"), 0.0f);
            figure.Evaluate(1.0f / 60.0f);
            figure.GetNode()->ForEachNode([&mix](Node& node) {
                const Vector3 at = node.LocalPosition();
                const Quaternion turned = node.LocalRotation();
                for (const float value : {at.X, at.Y, at.Z, turned.X, turned.Y, turned.Z, turned.W}) mix(value);
            });
        }
    }
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%08x", hash);
    state.SetLabel(std::string("pose hash ") + text.data());
    figure.GetNode()->DestroyNow();
}
BENCHMARK(PosesOfThreeLayers)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace OstrelKethra::Client
