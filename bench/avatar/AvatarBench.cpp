// One near avatar holding a rifle, posed every frame: the whole avatar, and its arm steps alone. The aim is 0.2 ms for
// the avatar.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ArmedAvatar.h"
#include "platform/render/RenderStats.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FrameTime = ArmedAvatar::FrameTime;
// Degrees the body is turned and aims up.
constexpr float Yaw = 30.0f;
constexpr float Pitch = 5.0f;

// Reports the bytes allocated per iteration during its life; the aim is none.
class CountBytes {
public:
    explicit CountBytes(benchmark::State& state) : _state(state) {}
    ~CountBytes() {
        const auto made = static_cast<double>(MemoryStats::BytesAllocatedByThisThread() - _start);
        _state.counters["bytes allocated"] = {made, benchmark::Counter::kAvgIterations};
    }

private:
    benchmark::State& _state;
    std::int64_t _start = MemoryStats::BytesAllocatedByThisThread();
};

void NearArmedAvatar(benchmark::State& state) {
    ArmedAvatar armed(Yaw, Pitch);
    const CountBytes allocations(state);
    for (auto _ : state) armed.Frame();
    state.counters["fingers on the grip"] = armed.Avatar->Grip()->MainOn ? 1 : 0;
}
BENCHMARK(NearArmedAvatar)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The arm steps alone: the held-item solve, the wrists, the finger curls and the grip.
void ArmStepsOfANearArmedAvatar(benchmark::State& state) {
    ArmedAvatar armed(Yaw, Pitch);
    PlayerAvatar& avatar = *armed.Avatar;
    const HoldState hold = avatar.FillHoldState(FrameTime);
    AvatarGrip::State grip;
    grip.Hold = HoldClass::LongGun;
    grip.Distance = 3.0f;
    const CountBytes allocations(state);
    for (auto _ : state) {
        HandFrame::Dt = FrameTime;
        avatar.Grip()->BeforeHold(0.0f, FrameTime);
        avatar.HoldPose()->Solve(hold, false);
        avatar.Fingers()->Apply(FingerPose::Power, FingerPose::Trigger, FrameTime);
        grip.SupportUsed = avatar.HoldPose()->Results().SupportUsed;
        grip.SupportAt = avatar.HoldPose()->Results().SupportTarget;
        avatar.Grip()->Update(grip, FrameTime);
    }
}
BENCHMARK(ArmStepsOfANearArmedAvatar)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// A near avatar picking something up beside a wall, again and again: the body's approach, the reaching arm, the
// planted feet and the clearance probes of the interaction posing, on top of the avatar itself.
void NearAvatarPickingUp(benchmark::State& state) {
    ArmedAvatar armed(Yaw, Pitch);
    PlayerAvatar& avatar = *armed.Avatar;
    armed.Body.Held = ItemId::None;
    Shared::BareWorld world;
    world.AddBox({-2.0f, 2.0f, 0.0f, 2.5f, 1.2f, 1.4f});
    avatar.SetWorld(&world.World);
    const InteractPlan plan = InteractPlan::Create({InteractMotion::PickUp, InteractHand::Right, 0, 0.3f, 0.05f, 0.6f},
                                                   nullptr, nullptr, {}, 30.0f, 1);
    for (int frame = 0; frame < 60; ++frame) armed.Frame();
    avatar.OnInteract(plan);
    const CountBytes allocations(state);
    for (auto _ : state) {
        if (!avatar.Interaction().Plan()) avatar.OnInteract(plan);
        armed.Frame();
    }
    state.counters["grabs"] = avatar.Interaction().Grabs;
    avatar.SetWorld(nullptr);
}
BENCHMARK(NearAvatarPickingUp)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Not a timing: a fingerprint of every pose the avatar takes over 540 frames with six held items, one of each way of
// holding, walking a circle. A change that is meant to make posing cheaper must leave it as it was. The grip's
// background seat searches are off, so that the poses do not hang on the timing of the workers.
void PosesOfSixHeldItems(benchmark::State& state) {
    constexpr std::array<ItemId, 6> Items{ItemId::AssaultRifle, ItemId::Pistol,  ItemId::Bow,
                                          ItemId::Spear,        ItemId::Pickaxe, ItemId::Hatchet};
    const bool gripWas = AvatarGrip::Enabled;
    AvatarGrip::Enabled = false;
    ArmedAvatar armed(Yaw, Pitch);
    std::uint32_t hash = 2166136261u;
    const auto mix = [&hash](float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((bits >> shift) & 0xFFu)) * 16777619u;
    };
    for (auto _ : state) {
        for (int frame = 0; frame < 540; ++frame) {
            armed.Body.Held = Items[static_cast<std::size_t>(frame / 90)];
            const float turn = static_cast<float>(frame) * FrameTime;
            armed.Body.Yaw = Yaw + 40.0f * turn;
            armed.Body.Pitch = Pitch + 20.0f * std::sin(turn * 2.0f);
            armed.Body.Aiming = (frame / 45) % 2 == 1;
            armed.Body.X += 1.5f * FrameTime * std::sin(turn);
            armed.Body.Z += 1.5f * FrameTime * std::cos(turn);
            armed.Frame();
            armed.Parent->ForEachNode([&mix](Node& node) {
                const Vector3 at = node.LocalPosition();
                const Quaternion turned = node.LocalRotation();
                for (const float value : {at.X, at.Y, at.Z, turned.X, turned.Y, turned.Z, turned.W}) mix(value);
            });
        }
    }
    AvatarGrip::Enabled = gripWas;
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%08x", hash);
    state.SetLabel(std::string("pose hash ") + text.data());
}
BENCHMARK(PosesOfSixHeldItems)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace OstrelKethra::Client
