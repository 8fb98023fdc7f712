// The effect system's step with all seven batches full. The aim is 0.5 ms and seven draws, without allocation.
#include <benchmark/benchmark.h>

#include "effects/FxStage.h"
#include "platform/math/Rand.h"

namespace OstrelKethra::Client {
namespace {

// A third each of clouds, streaks and tumbling chips, all of which outlive the run.
void Fill(ParticleBatch& batch) {
    constexpr float Forever = 1e6f;
    for (int i = 0; i < batch.Capacity(); ++i) {
        batch.Add({.Pos = FxStage::Eye + Vector3::Forward * 10.0f + Rand::InsideUnitSphere(),
                   .Vel = Rand::InsideUnitSphere() * 3.0f,
                   .Life = Forever,
                   .Max = Forever,
                   .Size = 0.1f,
                   .Gravity = i % 3 == 0 ? 0.0f : 9.8f,
                   .Length = 0.3f,
                   .Rot = Rand::Range(0.0f, 360.0f),
                   .Col = Color::White,
                   .Streak = i % 3 == 1,
                   .FadeIn = 0.1f});
    }
}

// Updates the effects inside the frame, so that the frame's statistics take them in.
struct Driver : Component {
    explicit Driver(WeaponFx& fx) : Fx(fx) {}
    void Update() override { Fx.Update(FxStage::FrameTime); }

    WeaponFx& Fx;
};

void SevenFullBatches(benchmark::State& state) {
    Testing::ResetScene();
    FxStage stage;
    stage.Root->AddComponent<Driver>(stage.Fx);
    RenderStats stats;
    for (ParticleBatch* batch : stage.Emitter.Batches()) Fill(*batch);
    for (auto _ : state) stats = Testing::StepFrame();
    state.counters["particles"] = stage.Fx.LiveCount();
    state.counters["draws"] = stats.DrawCalls;
    state.counters["allocated"] = stats.AllocatedBytes;
}
BENCHMARK(SevenFullBatches)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace OstrelKethra::Client
