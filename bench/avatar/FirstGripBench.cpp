// A hand's first grip solve on a newly built rifle: with its distance field empty, filled round the hand before, and
// filled on the workers while the solve runs, as a hand's grip does where the pool has workers to spare; and the fill
// on its own. Each hand of a body holding the rifle, from where it lies once the palm seats have settled.
#include <benchmark/benchmark.h>

#include "ArmedAvatar.h"
#include "hands/solver/GripPrefill.h"
#include "hands/solver/HandContact.h"

namespace OstrelKethra::Client {
namespace {

enum class Field { Empty, FilledBefore, FilledAlongside, FillAlone };

void FirstSolve(benchmark::State& state, bool support) {
    const auto field = static_cast<Field>(state.range(0));
    ArmedAvatar armed;
    AvatarGrip& grip = *armed.Avatar->Grip();
    HandPose pose(grip.Rig(support));  // The rifle's main hand is the right.
    pose.Snapshot();
    const HandPose placed = pose;
    const GripTarget target = (support ? grip.SupportTarget() : grip.MainTarget()).Snapshot();
    const GripRequest request = support ? grip.SupportReq : grip.MainReq;
    const std::vector<GripTriangle> triangles = GripSurface::TrianglesOf(ItemId::AssaultRifle);
    const auto fill = [&placed](const GripTarget& work) {
        HandPose sweeping = placed;
        std::vector<GripCapsule> sweep;
        GripPrefill::Fill(sweeping, work, sweep);
    };
    for (auto _ : state) {
        state.PauseTiming();
        GripTarget work = target;
        work.Surface = GripSurface::Build(triangles);
        pose = placed;
        if (field == Field::FilledBefore) fill(work);
        state.ResumeTiming();
        if (field == Field::FillAlone) {
            fill(work);
            continue;
        }
        const Job alongside = field == Field::FilledAlongside ? Job([&] { fill(work); }) : Job();
        benchmark::DoNotOptimize(HandContact::Solve(pose, work, request));
        state.PauseTiming();
        if (alongside) alongside.Wait();
        state.ResumeTiming();
    }
}

void MainHand(benchmark::State& state) {
    FirstSolve(state, false);
}
BENCHMARK(MainHand)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

void SupportHand(benchmark::State& state) {
    FirstSolve(state, true);
}
BENCHMARK(SupportHand)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace OstrelKethra::Client
