// How long after a gun is first drawn in first person each hand shows its grip: the item's surface is built, the hold
// found and the fingers solved on the workers, while the frames go on at 60 a second. Each gun is drawn once, as the
// surfaces are kept for the life of the program: run it again for another sample. The times are wall clock, from the
// draw to the frame that shows each hand's first answer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "content/weapons/WeaponContent.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "firstperson/gun/GunPoses.h"
#include "hands/solver/HandContact.h"
#include "hands/surface/GripSurface.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr float GiveUpSeconds = 5.0f;
constexpr int PlayerId = 1;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Draw {
    explicit Draw(ItemId item) : Item(item), Rig(&WeaponModels::Get(item).Rig) {
        Testing::ResetScene();
        RegisterWeaponContent();
        Testing::Characters();
        Cam = Testing::AddCamera(Vector3::Zero, Vector3::Forward);
        Cam->FieldOfView = 68.0f;
        Model = ViewModel::Create(Cam);
        Model->UseCharacter(PlayerId);
        // What the last gun left on the workers finishes first.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    void Frame() {
        Platform::Time::Advance(FrameTime);
        Model->SetGun(Gun, Rig);
        Model->SetGunHands(HandTarget::None, HandTarget::None);
        Model->AnimateFrame(FrameTime, {});
    }

    // Draws the gun and steps the frames until both hands show a grip.
    void Run(benchmark::State& state) {
        const Clock::time_point start = Clock::now();
        Model->SetItem(Item);
        Gun = WeaponModels::Spawn(Item, Cam->GetNode(), nullptr, true, false, true);
        const Pose hip = GunPoses::RestPose(*Rig, nullptr, 0.0f);
        Gun->SetLocalPose(GunPoses::RootOf(*Rig, hip), hip.Rotation);
        double surface = -1.0, right = -1.0, left = -1.0, solving = -1.0;
        const int solvesBefore = HandContact::Stats().TotalSolves;
        Clock::time_point nextFrame = start;
        while ((right < 0.0 || left < 0.0) && MillisecondsSince(start) < GiveUpSeconds * 1000.0) {
            Frame();
            const ViewArms* arms = Model->RealArms();
            if (surface < 0.0 && GripSurface::For(Item)) surface = MillisecondsSince(start);
            if (solving < 0.0 && HandContact::Stats().TotalSolves > solvesBefore) solving = MillisecondsSince(start);
            if (right < 0.0 && arms && arms->MeshFitted(false)) right = MillisecondsSince(start);
            if (left < 0.0 && arms && arms->MeshFitted(true)) left = MillisecondsSince(start);
            nextFrame += std::chrono::microseconds(static_cast<int>(FrameTime * 1e6f));
            std::this_thread::sleep_until(nextFrame);
        }
        state.counters["surface ms"] = surface;
        state.counters["solving ms"] = solving;
        state.counters["solves"] = HandContact::Stats().TotalSolves - solvesBefore;
        state.counters["right ms"] = right;
        state.counters["left ms"] = left;
    }

    ItemId Item;
    const WeaponRig* Rig;
    Camera* Cam = nullptr;
    ViewModel* Model = nullptr;
    Node* Gun = nullptr;
};

void Drawn(benchmark::State& state, ItemId item) {
    Draw draw(item);
    for (auto _ : state) draw.Run(state);
}

BENCHMARK_CAPTURE(Drawn, AssaultRifle, ItemId::AssaultRifle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, Rifle, ItemId::Rifle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, Smg, ItemId::Smg)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, MachineGun, ItemId::MachineGun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, PipeShotgun, ItemId::PipeShotgun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, Pistol, ItemId::Pistol)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, HeavyPistol, ItemId::HeavyPistol)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, FlareGun, ItemId::FlareGun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace OstrelKethra::Client
