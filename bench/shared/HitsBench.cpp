// One ray against one body. The rays go through the middle, so that no capsule is skipped.
#include "CountAllocations.h"
#include "shared/combat/hits/AnimalHits.h"
#include "shared/combat/hits/PlayerHits.h"

namespace OstrelKethra::Shared {
namespace {

// The query runs once before the timing. A miss ends the benchmark with an error, since a ray that
// hits nothing could return early and look cheap.
template <typename Query>
void Measure(benchmark::State& state, Query query) {
    if (!query()) return state.SkipWithError("the ray misses");
    // Made after the trial query, so that call's allocations are not counted. Its destructor
    // writes the counter once the loop is over.
    const CountAllocations allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(query());
}

void RayAtPlayer(benchmark::State& state, HitBody body) {
    Measure(state, [&] { return PlayerHits::Ray(body, {{0, 1, -10}, Vec3::Forward, 100}); });
}
BENCHMARK_CAPTURE(RayAtPlayer, Standing, HitBody{});
BENCHMARK_CAPTURE(
    RayAtPlayer, RunningAndAiming,
    HitBody{
        .Yaw = 30, .Pitch = 20, .Base = HitBase::Run, .Hold = HitHold::LongGunAim, .HasPhase = true, .Phase = 0.3f});

void RayAtAnimal(benchmark::State& state, AnimalPose pose) {
    // Both poses face the same ray at a height of 0.7, so it has to meet the lying bear as well as
    // the standing one.
    const AnimalBody bear{.Kind = AnimalKind::Bear, .Id = 7, .Pose = pose, .Yaw = 80};
    Measure(state, [&] { return AnimalHits::RayOnGround(nullptr, bear, {{0, 0.7f, -10}, Vec3::Forward, 100}); });
}
BENCHMARK_CAPTURE(RayAtAnimal, Standing, AnimalPose::Standing);
BENCHMARK_CAPTURE(RayAtAnimal, Lying, AnimalPose::Lying);

}  // namespace
}  // namespace OstrelKethra::Shared
