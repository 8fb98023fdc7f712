/*
 * Places the view's camera by override, all through Aim: Frame works out a spot from a target and
 * a framing, and Follow calls it with an animal as the target. Follow does nothing until
 * StartFollowing has set the chase, whose yaw later calls ease towards the animal's.
 */
#include "runner/stage/ScriptCamera.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "runner/stage/Stage.h"
#include "settings/Convert.h"
#include "settings/ScriptHooks.h"
#include "shared/combat/animals/Animals.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/terrain/HeightField.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FollowTurnRate = 2.0f;

}  // namespace

void ScriptCamera::Aim(Vector3 position, Quaternion rotation) const {
    WorldView& view = _stage.View();
    view.CameraOverride = true;
    view.CameraPos = position;
    view.CameraRot = rotation;
    view.HideHeld = Script.HeldOverride == ItemId::Count;
}

void ScriptCamera::Frame(Vector3 target, Framing framing) const {
    const Vector3 spot = target - ToVector3(Shared::Aim::Direction(framing.Angle, 0.0f)) * framing.Distance;
    // Height counts from the ground under the camera, not under the target, and from sea level
    // where that ground lies lower.
    AimAt(spot.WithY(Max(_stage.Player().Field->Sample(spot.X, spot.Z), GameConfig::SeaLevel) + framing.Height),
          target);
}

void ScriptCamera::StartFollowing(int animalId, Framing framing) {
    _follow = {animalId, framing};
    // The zero step takes the animal's yaw at once instead of easing from the chase's initial 0.
    Follow(0.0f);
}

void ScriptCamera::Follow(float dt) {
    const RemoteAnimal* animal =
        _follow && _stage.Root.InGame() ? _stage.Player().FindAnimal(_follow->AnimalId) : nullptr;
    // Leaves the camera and the chase as they were, so following resumes if the animal is seen
    // again.
    if (!animal || !animal->Visible) return;
    _follow->Yaw = dt > 0.0f ? LerpAngle(_follow->Yaw, animal->Yaw, DampFactor(FollowTurnRate, dt)) : animal->Yaw;
    const AnimalDef& def = Animals::Get(animal->Kind);
    const float middle = animal->Dead() ? def.Width * 0.6f : def.Height * 0.55f;
    Frame({animal->X, animal->Y + middle, animal->Z}, _follow->Shot.Turned(_follow->Yaw));
}

}  // namespace OstrelKethra::Client
