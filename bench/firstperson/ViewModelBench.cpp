// The first-person arms on a rifle and on a hatchet, posed every frame with the player's own character arms, as the
// world view drives them, with the hatchet's model in the hand. The aim is 0.5 ms of the main thread for the arms and
// the item together.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "content/weapons/WeaponContent.h"
#include "firstperson/ViewModel.h"
#include "firstperson/gun/GunPoses.h"
#include "platform/render/Camera.h"
#include "shared/combat/Weapons.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int PlayerId = 1;

struct ArmsInView {
    explicit ArmsInView(ItemId item) {
        Testing::ResetScene();
        RegisterWeaponContent();
        Testing::Characters();
        Cam = Testing::AddCamera(Vector3::Zero, Vector3::Forward);
        Cam->FieldOfView = 68.0f;
        Model = ViewModel::Create(Cam);
        Model->UseCharacter(PlayerId);
        Model->SetItem(item);
        if (Weapons::IsFirearm(item)) {
            Rig = &WeaponModels::Get(item).Rig;
            Gun = WeaponModels::Spawn(item, Cam->GetNode(), nullptr, true, false, true);
            const Pose hip = GunPoses::RestPose(*Rig, nullptr, 0.0f);
            Gun->SetLocalPose(GunPoses::RootOf(*Rig, hip), hip.Rotation);
        } else if (WeaponModels::Has(item)) {
            Model->Adopt(*WeaponModels::Spawn(item, Model->Holder(), nullptr, true, false, true));
        }
        // The grip surfaces and the finger solves settle first.
        for (int frame = 0; frame < 240; ++frame) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Frame() {
        Model->SetGun(Gun, Rig);
        Model->SetGunHands(HandTarget::None, HandTarget::None);
        ViewModel::Motion motion = Base;
        motion.BobAmount = 0.5f;
        motion.Yaw = Yaw += 0.3f;
        Model->AnimateFrame(FrameTime, motion);
    }

    Camera* Cam = nullptr;
    ViewModel* Model = nullptr;
    Node* Gun = nullptr;
    const WeaponRig* Rig = nullptr;
    float Yaw = 0.0f;
    ViewModel::Motion Base;
};

void RifleInTheHands(benchmark::State& state) {
    ArmsInView view(ItemId::AssaultRifle);
    for (auto _ : state) view.Frame();
    state.counters["character arms"] = view.Model->RealArms() ? 1 : 0;
}
BENCHMARK(RifleInTheHands)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void HatchetInTheHands(benchmark::State& state) {
    ArmsInView view(ItemId::MetalHatchet);
    for (auto _ : state) view.Frame();
    state.counters["character arms"] = view.Model->RealArms() ? 1 : 0;
}
BENCHMARK(HatchetInTheHands)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Every frame of a blow that meets a trunk measures the item against it.
void HatchetStrikingInTheHands(benchmark::State& state) {
    ArmsInView view(ItemId::MetalHatchet);
    view.Base.Style = Melee::StyleOf(ItemId::MetalHatchet);
    view.Base.Windup = Melee::Windup(ItemId::MetalHatchet);
    view.Base.SwingLength = 0.66f;
    view.Base.SwingT = view.Base.Windup * 0.9f;
    view.Base.Contact = {.Found = true, .Point = {0.0f, 0.0f, 0.6f}, .Normal = Vector3::Back, .Radius = 0.2f};
    for (auto _ : state) view.Frame();
    state.counters["character arms"] = view.Model->RealArms() ? 1 : 0;
}
BENCHMARK(HatchetStrikingInTheHands)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace OstrelKethra::Client
