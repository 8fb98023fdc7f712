/*
 * Counts calls to `Step`, waits, then for three of them adds two short-lived particles to each
 * batch and sets the lights in front of the camera.
 */
#include "effects/particles/FxPrewarm.h"

#include "effects/WeaponFx.h"
#include "effects/particles/FxEmitter.h"

namespace OstrelKethra::Client {
namespace {

constexpr int WarmFrames = 3;
constexpr float Life = 0.02f;
constexpr Color Invisible{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

FxPrewarm::FxPrewarm() : _warm(WeaponFx::NoPrewarm() ? 0 : WarmFrames) {}

void FxPrewarm::Step(FxEmitter& fx) {
    // Calls 1 to 44 only count; 45, 46 and 47 warm, and after that `_warm` is 0.
    if (_warm == 0 || ++_warmWait < WarmAfterFrames) return;
    --_warm;

    const Pose camera = fx.CameraPose();
    const Vector3 forward = camera.Rotation.Forward();
    const Vector3 ahead = camera.Position + forward * 3.0f;
    for (ParticleBatch* batch : fx.Batches()) {
        batch->Add({.Pos = ahead, .Life = Life, .Max = Life, .Size = 0.05f, .Col = Invisible});
        batch->Add({.Pos = ahead,
                    .Vel = forward,
                    .Life = Life,
                    .Max = Life,
                    .Size = 0.01f,
                    .Length = 0.05f,
                    .Col = Invisible,
                    .Streak = true});
    }
    // `_warm` is already lowered, so the lights are on for two calls and the third switches them
    // off.
    fx.Lights.Warm(ahead, camera.Rotation.Right() * 0.2f, _warm > 0);
}

}  // namespace OstrelKethra::Client
