#include "avatar/interact/AvatarInteraction.h"

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/AvatarSpine.h"

namespace OstrelKethra::Client {
namespace {

constexpr float IdleLookDelay = 15.0f;  // Seconds of stillness before an idle look may start after a plan begins.

// The body takes part fully up to the first speed and not at all from the second, m/s.
constexpr float FullBodySpeed = 0.7f;
constexpr float NoBodySpeed = 1.6f;

constexpr float MaxTurn = 60.0f;  // Degrees toward the target.
constexpr float MaxSimpleTurn = 25.0f;
constexpr float HipTurnShare = 0.35f;  // Of the turn; the spine, chest and upper chest take the rest.
constexpr float SpineTurnShares = 0.65f;

constexpr float HipsLean = 0.28f;  // Shares of the plan's lean.
struct SpineShare {
    float Lean, Turn;
};
constexpr SpineShare SpineLean{0.32f, 0.25f};
constexpr SpineShare ChestLean{0.24f, 0.22f};
constexpr SpineShare UpperChestLean{0.16f, 0.18f};

constexpr float ChestToShoulder = 0.2f;  // Metres above the chest bone, without a right arm.
constexpr float PalmShare = 0.6f;        // Of the palm's length that counts to the reach.
constexpr float FallbackArm = 0.62f;     // Metres for a 1.8 m body.

InteractFeet::Feet CurrentFeet(const AvatarRig& rig) {
    InteractFeet::Feet feet;
    const std::array<Node*, 2> bones{rig.FootL.Get(), rig.FootR.Get()};
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i]) continue;
        feet.Position[i] = bones[i]->Position();
        feet.Rotation[i] = bones[i]->Rotation();
    }
    return feet;
}

}  // namespace

bool AvatarInteraction::Stopped() const {
    return _avatar.Base().Dead || _avatar.Seated() || _avatar.Motion().Swimming;
}

void AvatarInteraction::OnInteract(const InteractPlan& plan) {
    if (Stopped()) return;
    _plan = plan;
    _planSolved = _planGrab = false;
    _avatar.Upper().GestureNow = Gesture::None;
    _feet.StartPlan();
    _reachFix = {};
    _avatar.Base().IdleLookIn = _avatar.Motion().StillTime + IdleLookDelay;
}

void AvatarInteraction::Update(float dt) {
    if (!_plan) return;
    const float before = _plan->T;
    _plan->Tick(dt);
    if (_plan->AtGrab(before)) _planGrab = true;
    if (_plan->Done() || Stopped()) EndPlan();
}

void AvatarInteraction::EndPlan() {
    if (!_plan) return;
    if (_feet.ClearanceSamples() > 0 && !_plan->Simple())
        PlayerAvatar::ClearanceMeasured.Raise(_avatar, *_plan, _feet.HeadClearance(), _feet.TorsoClearance());
    _plan.reset();
}

BodyFrame AvatarInteraction::PlanFrame() const {
    const Node& model = *_avatar.Model();
    const Vector3 flat = model.Forward().Flat();
    const Vector3 forward = flat.X * flat.X + flat.Z * flat.Z < 1e-6f ? Vector3::Forward : flat.Normalized();
    return {.Root = model.Position(), .Fwd = forward, .Right = {forward.Z, 0.0f, -forward.X}, .Scale = _avatar.Scale()};
}

float AvatarInteraction::PlanBodyShare() const {
    const float grounded = _avatar.Base().InAir ? 0.0f : 1.0f;
    return grounded * Clamp01(1.0f - (_avatar.Motion().Speed - FullBodySpeed) / (NoBodySpeed - FullBodySpeed));
}

bool AvatarInteraction::PlanHas(bool left) const {
    return _plan && (left ? _plan->UseLeft : _plan->UseRight) && _plan->T < _plan->End;
}

// The body approach is solved once, from the body as it stands on the first posing frame.
void AvatarInteraction::Solve(const BodyFrame& body) {
    const AvatarRig& rig = _avatar.Rig();
    const HeldArms& arms = _avatar.Arms();
    const float rootY = body.Root.Y;
    const float hipHeight = rig.Hips->Position().Y - rootY;
    float shoulderHeight = 0.0f;
    if (arms.RightHand && arms.RightHand->Upper) {
        shoulderHeight = arms.RightHand->Upper->Position().Y - rootY;
    } else if (rig.Chest) {
        shoulderHeight = rig.Chest->Position().Y + ChestToShoulder - rootY;
    }
    const HandFrame* chain = arms.RightHand ? arms.RightHand.get() : arms.LeftHand.get();
    const float armLength = chain ? chain->L1 + chain->L2 + PalmShare * chain->Palm : FallbackArm * body.Scale;
    _plan->SolveBody(body, hipHeight, shoulderHeight, armLength);
    _planSolved = true;
}

float AvatarInteraction::TurnAngle(const BodyFrame& body) const {
    const Vector3 toLook = (_plan->LookPoint() - body.Root).Flat();
    if (toLook.LengthSq() <= 0.01f) return 0.0f;
    const float most = _plan->Simple() ? MaxSimpleTurn : MaxTurn;
    return Clamp(Vector3::SignedAngle(body.Fwd, toLook, Vector3::Up), -most, most);
}

void AvatarInteraction::InteractBody(float dt) {
    const AvatarRig& rig = _avatar.Rig();
    if (!rig.Hips || !rig.Spine) return;
    if (!_plan) {
        // The planted feet ease back to the animation.
        if (_feet.LegsOwned() && rig.FootL && rig.FootR)
            _feet.PlantFeet(PlanFrame(), dt, 0.0f, 0.0f, {}, CurrentFeet(rig));
        return;
    }
    const BodyFrame body = PlanFrame();
    if (!_planSolved) Solve(body);

    const InteractBodyShare share = _plan->Body();
    const float bodyShare = PlanBodyShare();
    const float weight = share.Weight * bodyShare;
    const Vector3 move{(share.Offset.X + _reachFix.X) * weight, share.Offset.Y * weight,
                       (share.Offset.Z + _reachFix.Z) * weight};
    const Vector3 shift = _feet.KeepClear(body, move);

    const float lookWeight = _plan->LookWeight();
    const float turnWeight = lookWeight > 0.0f ? Max(lookWeight, weight) : weight;
    const float turn = TurnAngle(body) * turnWeight * bodyShare;
    const float hipShare = _plan->Simple() ? 0.0f : HipTurnShare;
    const InteractFeet::Feet feet = CurrentFeet(rig);

    if (std::abs(turn) > 0.1f || weight > 0.001f) TurnBody(body, shift, weight, turn, hipShare);
    if (_plan->Motion() == InteractMotion::SackNudge) {
        _feet.NudgeFoot(body, *_plan);
    } else {
        _feet.PlantFeet(body, dt, weight, 2.0f * hipShare * turn, shift, feet);
    }
}

// Moves and turns the hips, and bends the spine so that the turns of all four add up to the whole turn.
void AvatarInteraction::TurnBody(const BodyFrame& body, Vector3 shift, float weight, float turn, float hipShare) {
    const AvatarRig& rig = _avatar.Rig();
    const InteractBodyShare share = _plan->Body();
    Node& hips = *rig.Hips;
    hips.SetPosition(hips.Position() + shift + Vector3::Up * (_reachFix.Y * weight) -
                     Vector3::Up * (share.Drop * weight) - _plan->StepDir * (_plan->BackShift * weight));
    const Quaternion hipTurn = Quaternion::AngleAxis(hipShare * turn, Vector3::Up);
    hips.SetRotation(hipTurn * Quaternion::AngleAxis(share.Lean * HipsLean * weight, body.Right) * hips.Rotation());

    const Vector3 right = hipTurn * body.Right;
    const float spineTurn = (1.0f - hipShare) / SpineTurnShares * turn;
    const auto bend = [&](Node* bone, SpineShare part) {
        AvatarSpine::Bend(bone, right, share.Lean * part.Lean * weight, spineTurn * part.Turn);
    };
    bend(rig.Spine, SpineLean);
    bend(rig.Chest, ChestLean);
    bend(rig.UpperChest, UpperChestLean);
}

}  // namespace OstrelKethra::Client
