// One grip solve of each hand of an avatar holding a rifle, from the place where the hand lies once the palm seats
// have settled: the fingers of the main hand round the pistol grip, those of the second hand round the fore-end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/gear/AvatarEquipment.h"
#include "content/weapons/WeaponContent.h"
#include "hands/solver/HandContact.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "support/TestWorlds.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;

struct RifleHolder {
    RifleHolder() {
        Testing::ResetScene();
        RegisterWeaponContent();
        AvatarEquipment::HeldFactory = [lit = Material::Create("OstrelLit")](ItemId item, Node* parent) {
            WeaponModels::Spawn(item, parent, lit, true, true)->SetLocalPosition(-WeaponModels::Get(item).Rig.Grip);
        };
        const CharacterLibrary& library = Testing::Characters();
        Parent = Node::Create("Player");
        Avatar =
            PlayerAvatar::Create(*library.Find(CharacterLibrary::DefaultPlayerLook), library.Controller, Parent, 1);
        Body.Id = 1;
        Body.Held = ItemId::AssaultRifle;
        for (int frame = 0; frame < 240; ++frame) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Frame() {
        const Vector3 feet{Body.X, Body.Y, Body.Z};
        Parent->SetPose(feet, Quaternion::FromYaw(Body.Yaw));
        Avatar->Drive(Body, feet, FrameTime, feet + Vector3{0.0f, 1.6f, -3.0f}, false);
        Avatar->Animator()->Culling = Platform::AnimatorCulling::AlwaysAnimate;
        Avatar->Animator()->Evaluate(FrameTime);
        Avatar->PostPose(FrameTime);
    }

    Node* Parent = nullptr;
    PlayerAvatar* Avatar = nullptr;
    RemotePlayer Body;
};

void Solve(benchmark::State& state, bool support) {
    RifleHolder holder;
    AvatarGrip& grip = *holder.Avatar->Grip();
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
