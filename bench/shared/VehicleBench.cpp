// What a client pays to replay its unacknowledged vehicle inputs after a correction.
#include "CountAllocations.h"
#include "support/ProvingGround.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int ReplayedTicks = 80;

// Over rolling ground, between rocks and trees.
void Replay80Ticks(benchmark::State& state, VehicleKind kind) {
    // The ground height stays between 9 and 11, as the product of sine and cosine lies between -1
    // and 1.
    ProvingGround vehicle(kind, [](float x, float z) { return 10 + std::sin(x * 0.2f) * std::cos(z * 0.3f); });
    // Twelve pairs stand at z from 0 to 55, rocks at x = -3 and trees at x = 4.
    for (float z = 0; z < 60; z += 5) {
        vehicle.World.Add(Solid::Rock(SolidKind::Node, 1, -3, z, 1.2f, 9, 11.5f));
        vehicle.World.Add(Solid::Cylinder(SolidKind::Node, 2, 4, z, 0.4f, 9, 18));
    }
    const VehicleState start = vehicle.State;

    // Counting starts after the ground and its solids are built, so only the replay's allocations
    // are reported.
    const CountAllocations allocations(state);
    for (auto _ : state) {
        // Every iteration starts from the same state. Otherwise the vehicle would drive on past
        // the obstacles and later iterations would measure another stretch.
        vehicle.State = start;
        benchmark::DoNotOptimize(
            vehicle.Run(ReplayedTicks * ProvingGround::Tick, {.Throttle = 1, .Steer = 0.05f, .Lift = 0.3f}));
    }
}
BENCHMARK_CAPTURE(Replay80Ticks, Buggy, VehicleKind::Buggy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Replay80Ticks, Truck, VehicleKind::Truck)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Replay80Ticks, Minicopter, VehicleKind::Minicopter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace OstrelKethra::Shared
