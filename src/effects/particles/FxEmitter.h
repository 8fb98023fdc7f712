// What the effect recipes emit into: the seven particle batches and the lights, seen from the player's camera.
#pragma once

#include <array>

#include "effects/particles/FxLights.h"
#include "effects/particles/ParticleBatch.h"
#include "shared/combat/FxTier.h"

namespace OstrelKethra::Client {

class FxEmitter {
public:
    static constexpr int MaxPerBatch(FxTier tier) { return tier == FxTier::High ? 900 : 400; }

    FxEmitter(Node* parent, Camera* camera, FxTier tier);

    Pose CameraPose() const;
    float DistanceTo(Vector3 point) const { return Vector3::Distance(CameraPose().Position, point); }

    std::array<ParticleBatch*, 7> Batches() { return {&Glow, &Flash, &Smoke, &Chips, &Debris, &Blood, &Ring}; }

    const FxTier Tier;
    ParticleBatch Glow, Flash, Smoke, Chips, Debris, Blood, Ring;
    FxLights Lights;

private:
    Handle<Camera> _camera;
};

}  // namespace OstrelKethra::Client
