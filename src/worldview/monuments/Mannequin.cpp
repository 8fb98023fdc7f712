#include "worldview/monuments/Mannequin.h"

#include <cmath>

#include "avatar/driver/PlayerAvatar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float StepSeconds = 3.5f;
constexpr float HatchetSwingSeconds = 1.2f;
constexpr float HeadHitAfter = 1.5f;  // Seconds into the step of hits, after the blow to the body.

// The demonstration that a mannequin plays, one step of StepSeconds after another, in this order.
enum DemoStep : int {
    Standing,
    Crouching,
    RifleHeld,
    RifleFiring,
    RifleReloading,
    BowDrawing,
    BowLoosing,
    HatchetSwinging,
    Eating,
    Healing,
    Hit,
    Wounded,
    DemoSteps
};

ItemId HeldIn(DemoStep step) {
    switch (step) {
        case RifleHeld:
        case RifleFiring:
        case RifleReloading: return ItemId::Rifle;
        case BowDrawing:
        case BowLoosing: return ItemId::Bow;
        case HatchetSwinging: return ItemId::Hatchet;
        default: return ItemId::None;
    }
}

// What the avatar does as the step begins: the first hit goes to the body, the second later to the head.
void Begin(PlayerAvatar& avatar, DemoStep step, Vector3 at) {
    switch (step) {
        case RifleFiring: return avatar.OnShot();
        case RifleReloading: return avatar.OnReload();
        case BowLoosing: return avatar.OnLaunch();
        case HatchetSwinging: return avatar.OnAttack();
        case Eating: return avatar.OnUse(FxKind::Eat);
        case Healing: return avatar.OnUse(FxKind::Heal);
        case Hit: return avatar.OnHit(at + Vector3::Up * 1.3f + Vector3::Right * 0.4f, false, false);
        default: return;
    }
}

}  // namespace

void ReadyDemo(PlayerAvatar& avatar) {
    for (int step = 0; step < DemoSteps; ++step) {
        const ItemId item = HeldIn(static_cast<DemoStep>(step));
        if (item != ItemId::None) avatar.KeepReady(item);
    }
}

void Demo(Mannequin& mannequin, float dt) {
    mannequin.T += dt;
    const float phase = std::fmod(mannequin.T, StepSeconds);
    const auto step = static_cast<DemoStep>(static_cast<int>(std::floor(mannequin.T / StepSeconds)) % DemoSteps);
    const bool begins = step != mannequin.Step;
    mannequin.Step = step;
    RemotePlayer& body = mannequin.Body;
    body.Crouched = step == Crouching;
    body.Wounded = step == Wounded;
    body.Aiming = step == RifleFiring || step == BowDrawing || step == BowLoosing;
    body.Held = HeldIn(step);
    PlayerAvatar& avatar = *mannequin.Avatar.Get();
    if (begins) Begin(avatar, step, mannequin.Pos);
    if (step == HatchetSwinging && !begins && std::fmod(phase, HatchetSwingSeconds) < dt) avatar.OnAttack();
    if (step == Hit && phase >= HeadHitAfter && phase - dt < HeadHitAfter)
        avatar.OnHit(mannequin.Pos + Vector3::Up * 1.65f + Vector3::Forward * 0.2f, true, false);
}

}  // namespace OstrelKethra::Client
