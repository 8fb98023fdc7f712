// An effect system on flat ground, seen from the origin along +z at eye height.
#pragma once

#include "effects/WeaponFx.h"
#include "effects/particles/FxEmitter.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "support/Rendering.h"
#include "support/StagedClient.h"

namespace OstrelKethra::Client {

struct FxStage : StagedClient {
    static constexpr float FrameTime = 1.0f / 60.0f;
    static constexpr Vector3 Eye{0.0f, GroundLevel + 1.6f, 0.0f};

    ~FxStage() { WeaponFx::Freeze = WeaponFx::CrashLight = false; }

    // `views` runs in each frame, after the effects.
    void Play(
        float seconds, const std::function<void(float dt)>& views = [](float) {}) {
        for (int frames = RoundToInt(seconds / FrameTime); frames > 0; --frames) {
            Testing::StepFrame(FrameTime);
            Game.Clock += FrameTime;
            Fx.Update(FrameTime);
            views(FrameTime);
        }
    }

    Camera* Cam = Testing::AddCamera(Eye, Eye + Vector3::Forward);
    WeaponFx Fx{Root, Cam, Game, Lit, true};
    FxEmitter& Emitter = Fx.Emitter();
};

}  // namespace OstrelKethra::Client
