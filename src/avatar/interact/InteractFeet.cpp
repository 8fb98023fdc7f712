/*
 * Plants the feet by keeping a world position and rotation for each foot across frames and pulling
 * the animated legs toward them. PlantFeet drives this once a frame: it takes over the animated
 * feet when a plan starts to move the body, lets StepFeet advance the steps and then lets PoseLeg
 * bend each leg. The blend weight rises and falls gradually, so taking and returning the legs
 * causes no jump. The feet passed in must be read before the hips move, or the shift would count
 * twice. KeepClear and NudgeFoot stand apart and leave the planting state alone.
 */
#include "avatar/interact/InteractFeet.h"

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/interact/AvatarInteraction.h"
#include "avatar/pose/Limb.h"
#include "meshes/motion/Ease.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

// The body's cylinder that must stay out of solids, for a 1.8 m body.
constexpr float BodyRadius = 0.17f;
constexpr float BodyBottom = 0.35f;
constexpr float BodyTop = 1.4f;

constexpr int PlantingGap = 9;       // Frames without planting after which it starts afresh.
// A full blend in or out takes 0.25 s.
constexpr float LegRate = 4.0f;      // Of the blend to the planted legs, per second.
constexpr float StepReach = 0.11f;   // Metres a planted foot may lag its goal while the plan acts...
constexpr float RestReach = 0.035f;  // ...and after it.
constexpr float StepTime = 0.27f;    // Seconds.
constexpr float StepLift = 0.075f;   // Metres at the middle of a step.

constexpr float NudgeReach = 0.75f;  // Of the way to the sack, at the middle of the plan.
constexpr float NudgeShort = 0.16f;  // Metres short of the sack...
constexpr float NudgeLift = 0.1f;    // ...and at least this far off the ground.

}  // namespace

bool InteractFeet::HaveLegs() const {
    const AvatarRig& rig = _avatar.Rig();
    return rig.FootL && rig.FootR && rig.ThighL && rig.ThighR && rig.ShinL && rig.ShinR;
}

Vector3 InteractFeet::KeepClear(const BodyFrame& body, Vector3 move) const {
    const CollisionWorld* world = _avatar.World();
    if (!world || move.LengthSq() < 1e-6f) return move;
    const CircleProbe probe{.Y0 = body.Root.Y + BodyBottom * body.Scale,
                            .Y1 = body.Root.Y + BodyTop * body.Scale,
                            .Radius = BodyRadius * body.Scale};
    float x = body.Root.X, z = body.Root.Z;
    if (world->PushCircle(x, z, probe).Moved) return move;  // Already in a solid: nothing to keep out of.
    // Only the end of the move is tested, not the way there. The result is what remains after the
    // push: if a wall pushes a 0.5 m move back by 0.2 m, 0.3 m comes back.
    x = body.Root.X + move.X;
    z = body.Root.Z + move.Z;
    world->PushCircle(x, z, probe);
    return {x - body.Root.X, 0.0f, z - body.Root.Z};
}

// Starts from the animated pose at weight 0, so the first owned frame looks the same as the
// animation. A step time of -1 means the foot is planted; 0 to 1 is its progress through a step.
void InteractFeet::Take(const Feet& feet) {
    _legsOwned = true;
    _plant = feet.Position;
    _plantRot = feet.Rotation;
    _stepT = {-1.0f, -1.0f};
    _legW = 0.0f;
}

void InteractFeet::PlantFeet(const BodyFrame& body, float dt, float weight, float twist, Vector3 offset,
                             const Feet& feet) {
    if (!HaveLegs()) return;
    const AvatarInteraction& interaction = _avatar.Interaction();
    const InteractPlan* plan = interaction.Plan();
    const bool wanted = weight > 0.01f && interaction.PlanBodyShare() > 0.5f && _avatar.Near();
    const int frame = Time::FrameCount();
    // Must come before _plantFrame is overwritten. Plants left from long ago would otherwise drag
    // the feet back to where the body used to be.
    if (_legsOwned && frame - _plantFrame >= PlantingGap) _legsOwned = false;
    _plantFrame = frame;

    float legTarget = 0.0f;
    if (wanted) {
        if (!_legsOwned) Take(feet);
        legTarget = 1.0f;
    } else {
        if (!_legsOwned) return;
        // While a plan exists the legs stay held even if planting is not wanted just now; they
        // fade back only once the plan is gone.
        legTarget = plan ? 1.0f : 0.0f;
    }
    _legW = MoveTowards(_legW, legTarget, LegRate * dt);

    // The feet take half of the hips' twist: 40 degrees at the hips turn them by 20.
    const Quaternion turn = Quaternion::AngleAxis(twist / 2.0f, Vector3::Up);
    std::array<Vector3, 2> goal{};
    std::array<Quaternion, 2> goalRot{};
    for (int i = 0; i < 2; ++i) {
        goal[i] = feet.Position[i] + offset;
        goalRot[i] = turn * feet.Rotation[i];
    }
    const bool acting = plan && plan->T < plan->End;
    // Steps advance before the legs are posed, because PoseLeg reads the step times and plants set
    // here.
    StepFeet(goal, goalRot, body.Scale * (acting ? StepReach : RestReach), dt);
    for (int i = 0; i < 2; ++i) PoseLeg(i, body, turn, goal[i], goalRot[i]);
    if (!plan && _legW <= 0.001f) _legsOwned = false;
}

// One foot steps at a time, the one that lags its goal the most.
void InteractFeet::StepFeet(const std::array<Vector3, 2>& goal, const std::array<Quaternion, 2>& goalRot, float reach,
                            float dt) {
    for (int i = 0; i < 2; ++i) {
        if (_stepT[i] < 0.0f) continue;
        _stepT[i] += dt / StepTime;
        if (_stepT[i] < 1.0f) continue;
        _stepT[i] = -1.0f;
        // The foot lands on the goal of this frame, not on the one the step began with. PoseLeg
        // follows the moving goal too, so landing makes no jump.
        _plant[i] = goal[i];
        _plantRot[i] = goalRot[i];
    }
    if (_stepT[0] >= 0.0f || _stepT[1] >= 0.0f) return;
    const std::array<float, 2> lag{(goal[0] - _plant[0]).Flat().Length(), (goal[1] - _plant[1]).Flat().Length()};
    if (Max(lag[0], lag[1]) <= reach) return;
    // On equal lag the left foot goes first.
    const int foot = lag[1] > lag[0] ? 1 : 0;
    _stepT[foot] = 0.0f;
    // The plant's rotation stays as it was during the step, and PoseLeg turns from it to the goal.
    _stepFrom[foot] = _plant[foot];
}

void InteractFeet::PoseLeg(int foot, const BodyFrame& body, Quaternion twist, Vector3 goal, Quaternion goalRot) {
    const AvatarRig& rig = _avatar.Rig();
    const bool left = foot == 0;
    Node* footBone = left ? rig.FootL : rig.FootR;
    Vector3 position = _plant[foot];
    Quaternion rotation = _plantRot[foot];
    if (_stepT[foot] >= 0.0f) {
        const float eased = Ease::InOutSine(_stepT[foot]);
        position =
            Vector3::Lerp(_stepFrom[foot], goal, eased) + Vector3::Up * (StepLift * body.Scale * std::sin(Pi * eased));
        rotation = Quaternion::Slerp(_plantRot[foot], goalRot, eased);
    }
    // Read before TwoBone moves the leg, so that the blend starts from the animated foot.
    const Vector3 current = footBone->Position();
    const Quaternion currentRot = footBone->Rotation();
    const Vector3 side = left ? -body.Right : body.Right;
    const Vector3 pole = twist * (body.Fwd * 0.6f + side * 0.12f + Vector3::Up * 0.1f);
    TwoBone(left ? rig.ThighL : rig.ThighR, left ? rig.ShinL : rig.ShinR, footBone,
            Vector3::Lerp(current, position, _legW), pole);
    // Set after TwoBone, since turning the thigh and shin carries the foot's rotation along.
    footBone->SetRotation(Quaternion::Slerp(currentRot, rotation, _legW));
}

// The foot swings out toward the sack and back once over the plan.
void InteractFeet::NudgeFoot(const BodyFrame& body, const InteractPlan& plan) {
    const AvatarRig& rig = _avatar.Rig();
    if (!_avatar.Near() || !HaveLegs()) return;
    const bool left = plan.Info.Hand == InteractHand::Left;
    // A half sine over the plan: with End at 1.2 s the share is 0.53 at 0.3 s, 0.75 at 0.6 s and 0
    // again at the end.
    const float reach = NudgeReach * std::sin(Pi * Clamp01(plan.T / Max(plan.End, 0.1f)));
    if (reach <= 0.001f) return;
    Node* foot = left ? rig.FootL : rig.FootR;
    const Vector3 sack{plan.Info.X, body.Root.Y, plan.Info.Z};
    const Vector3 toBody = (body.Root - sack).Flat();
    // A body standing right on the sack gives no direction, so the foot then aims from behind it.
    const Vector3 away = toBody.LengthSq() > 1e-4f ? toBody.Normalized() : -body.Fwd;
    const Vector3 footAt = foot->Position();
    const Vector3 target{plan.Info.X + away.X * NudgeShort * body.Scale,
                         Max(footAt.Y, body.Root.Y + NudgeLift * body.Scale),
                         plan.Info.Z + away.Z * NudgeShort * body.Scale};
    // Keeps the foot's own angle while the leg swings beneath the hip.
    const Quaternion kept = foot->Rotation();
    TwoBone(left ? rig.ThighL : rig.ThighR, left ? rig.ShinL : rig.ShinR, foot, Vector3::Lerp(footAt, target, reach),
            body.Fwd * 0.6f + Vector3::Up * 0.2f);
    foot->SetRotation(kept);
}

}  // namespace OstrelKethra::Client
