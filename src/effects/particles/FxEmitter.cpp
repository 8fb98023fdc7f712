/*
 * Pairs each batch with its texture, blend mode and share of scene light, gives them all the
 * tier's capacity, and answers where the player's camera is.
 */
#include "effects/particles/FxEmitter.h"

#include "effects/FxTextures.h"
#include "platform/render/Camera.h"
#include "weapons/art/WeaponArt.h"

namespace OstrelKethra::Client {

using enum ParticleBatch::Blend;

FxEmitter::FxEmitter(Node* parent, Camera* camera, FxTier tier)
    : Tier(tier),
      Glow(WeaponArt::Soft(), Additive, 0.0f, MaxPerBatch(tier)),
      Flash(WeaponArt::Flash(), Additive, 0.0f, MaxPerBatch(tier)),
      Smoke(WeaponArt::Smoke(), Alpha, 1.0f, MaxPerBatch(tier)),
      Chips(WeaponArt::Soft(), Alpha, 1.0f, MaxPerBatch(tier)),
      Debris(FxTextures::Shard(), Alpha, 1.0f, MaxPerBatch(tier)),
      Blood(FxTextures::Drop(), Alpha, 0.7f, MaxPerBatch(tier)),
      Ring(FxTextures::Ring(), Alpha, 1.0f, MaxPerBatch(tier)),
      Lights(parent),
      _camera(camera) {}

// With no camera this is the default pose, and `DistanceTo` then measures from that pose's
// position.
Pose FxEmitter::CameraPose() const {
    return _camera ? _camera->GetNode()->WorldPose() : Pose{};
}

}  // namespace OstrelKethra::Client
