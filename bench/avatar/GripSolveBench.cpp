// One grip solve of each hand of an avatar holding a rifle, from the place where the hand lies once the palm seats
// have settled: the fingers of the main hand round the pistol grip, those of the second hand round the fore-end.
#include <benchmark/benchmark.h>

#include "ArmedAvatar.h"
#include "hands/solver/HandContact.h"

namespace OstrelKethra::Client {
namespace {

void Solve(benchmark::State& state, bool support) {
    ArmedAvatar armed;
    AvatarGrip& grip = *armed.Avatar->Grip();
    HandPose pose(grip.Rig(support));  // The rifle's main hand is the right.
    GripTarget target = (support ? grip.SupportTarget() : grip.MainTarget()).Snapshot();
    const GripRequest request = support ? grip.SupportReq : grip.MainReq;
    for (auto _ : state) {
        pose.Snapshot();
        GripTarget work = target;
        benchmark::DoNotOptimize(HandContact::Solve(pose, work, request));
    }
}

void MainHandOnTheRifle(benchmark::State& state) {
    Solve(state, false);
}
BENCHMARK(MainHandOnTheRifle)->Unit(benchmark::kMillisecond)->Iterations(20);

void SupportHandOnTheRifle(benchmark::State& state) {
    Solve(state, true);
}
BENCHMARK(SupportHandOnTheRifle)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace OstrelKethra::Client
