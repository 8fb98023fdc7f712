/*
 * Works out where the own shots start and where they aim, from the shown models, the player's
 * motor state and the camera. It holds only references and keeps nothing between calls, so the
 * objects passed in must outlive it. A point that hangs on a model or a camera comes back empty
 * when that is not there.
 */
#include "worldview/held/LaunchAids.h"

#include "effects/projectiles/RangedView.h"
#include "firstperson/ViewModel.h"
#include "firstperson/gun/WeaponView.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "settings/Convert.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/motion/PlayerMotor.h"
#include "weapons/WeaponModels.h"
#include "weapons/bows/CrossbowParts.h"
#include "worldview/ViewContext.h"
#include "worldview/held/HeldDraw.h"

namespace OstrelKethra::Client {
namespace {

// Along the thrown weapon's own z, where it leaves the hand.
constexpr Vector3 ThrownTip{0.0f, 0.0f, 1.2f};
constexpr Vector3 SpearTip{0.0f, 0.0f, 1.31f};
// The share of a crossbow's reload during which the hand pulls the string back.
constexpr float PullFrom = 0.18f, PullTo = 0.47f;

}  // namespace

LaunchAids::LaunchAids(const ViewContext& context, const HeldDraw& held, ViewModel& arms, const WeaponView& gun,
                       RangedView& ranged)
    : _context(context), _held(held), _arms(arms), _gun(gun), _ranged(ranged) {}

std::optional<Vector3> LaunchAids::OwnLaunchPoint(ItemId launcher) const {
    // The crossbow's muzzle comes from the weapon view alone; if that holds another item, the held
    // drawing is not tried instead.
    if (launcher == ItemId::Crossbow) return _gun.Item() == ItemId::Crossbow ? _gun.MuzzleOf(launcher) : std::nullopt;
    Node* shown = _held.Shown();
    if (!shown || _held.ShownItem() != launcher) return std::nullopt;
    const Node* weapon = shown->FindDeep(WeaponModels::RootName(launcher));
    if (!weapon) return std::nullopt;
    if (launcher == ItemId::Bow) {
        // Two names are tried for the arrow; without either, the weapon's own origin serves as the
        // start.
        const Node* arrow = weapon->Find("Part_Arrow");
        if (!arrow) arrow = weapon->Find("Arrow");
        return (arrow ? arrow : weapon)->Position();
    }
    return weapon->TransformPoint(launcher == ItemId::IronSpear ? SpearTip : ThrownTip);
}

std::optional<Vector3> LaunchAids::BowAimPoint() const {
    const Camera* camera = _context.Cam;
    if (!camera) return std::nullopt;
    const Node& eye = *camera->GetNode();
    const Vector3 forward = eye.Forward();
    const std::optional<RayHit> hit =
        _context.Game.World ? _context.Game.World->Raycast(ToVec3(eye.Position()), ToVec3(forward), BowAimFar)
                            : std::nullopt;
    // A wall at 0.6 m still gives a point 1.5 m ahead, past its surface; a hit at 40 m gives 40 m.
    const float distance = hit ? Max(BowAimNear, hit->Distance) : BowAimFar;
    return eye.Position() + forward * distance;
}

void LaunchAids::CrossbowPull() const {
    Node* root = _gun.Active() ? _gun.GunRoot() : nullptr;
    if (!root) return;
    // Outside a reload, -1 lies below the pull window, so the string cannot count as pulled.
    const float progress = _gun.Reloading() ? _gun.ReloadProgress() : -1.0f;
    Vector3 left, right;
    const bool leftKnown = _arms.LeftFingers(left);
    const bool rightKnown = _arms.RightFingers(right);
    const CrossbowParts::Parts* parts = CrossbowParts::Get(root);
    CrossbowParts::StringState state = CrossbowParts::StringState::Spanned;
    // The window takes in 0.18 but not 0.47. Without known left fingers there is no hand to
    // follow, so the slide decides even inside it.
    if (leftKnown && progress >= PullFrom && progress < PullTo)
        state = CrossbowParts::StringState::Pulled;
    else if (parts && parts->Slide && !parts->Slide->ActiveSelf())
        state = CrossbowParts::StringState::Slack;
    CrossbowParts::String(root, state, left, rightKnown ? std::optional(right) : std::nullopt);
}

void LaunchAids::PredictOwnShot(ItemId launcher, float speed, float yaw, float pitch) const {
    const MotorState& motor = _context.Game.Motor;
    const Vector3 eye{motor.X, motor.Y + PlayerMotor::EyeHeight(motor), motor.Z};
    _ranged.PredictOwn(launcher, eye, ToVector3(Aim::Direction(yaw, pitch)) * speed);
}

}  // namespace OstrelKethra::Client
