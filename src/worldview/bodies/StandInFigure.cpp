/*
 * Assembles a simple jointed figure from code-built parts and poses it anew on each Animate call.
 * TrackSpeed eases the measured ground speed, Advance turns it and the player's state into one
 * frame's weights, and the two pose methods turn those weights into joint angles. Swing and Flinch
 * only set a timer to 1, which Advance then runs down to 0. TrackSpeed belongs before Animate, so
 * that the gait uses this frame's speed.
 */
#include "worldview/bodies/StandInFigure.h"

#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/motion/Ease.h"
#include "net/client/remote/RemotePlayer.h"
#include "platform/render/Renderer.h"
#include "worldview/ViewContext.h"
#include "worldview/bodies/HeldModels.h"

namespace OstrelKethra::Client {
namespace {

using Models::BodyPart;

constexpr float WalkSpeed = 4.5f;
constexpr float RunSpeed = 7.0f;
constexpr float TopSpeed = 10.0f;
constexpr float StandingSpeed = 0.2f;
constexpr float ShortestFrame = 0.0001f;

// Per second.
constexpr float SpeedRate = 8.0f;
constexpr float CrouchRate = 6.0f;
constexpr float DeathRate = 2.2f;
constexpr float FlinchRate = 3.0f;
constexpr float SwingRate = 2.8f;
constexpr float LegsTogetherRate = 4.0f;

constexpr float LongestPhase = 1000.0f;
// A whole number of turns (150), so taking it off leaves sine and cosine as they were: a phase of
// 1000.5 becomes about 58.0 without a visible step.
constexpr float PhaseWrap = 300.0f * Pi;
constexpr float DrawBackShare = 0.3f;  // Of a swing.

Node* AddPart(const ViewContext& context, std::string name, BodyPart part, Node* parent, Vector3 joint) {
    const MeshPtr mesh = Models::PlayerPart(part);
    const ArtLibrary* art = context.Art;
    const std::vector materials = art ? std::vector{art->Cloth, art->Skin} : std::vector{context.Materials.Lit};
    Node* node = Node::Create(std::move(name), parent, joint);
    node->AddComponent<MeshRenderer>(mesh, Fill(*mesh, materials));
    return node;
}

// Below 0 the arm draws back; above it, it strikes.
float AttackCurve(float progress) {
    if (progress < DrawBackShare) return -Ease::OutQuad(progress / DrawBackShare);
    const float strike = InverseLerp(DrawBackShare, 1.0f, progress);
    return 1.4f * Ease::OutBack(strike, 1.2f) * (1.0f - Ease::InQuad(strike));
}

}  // namespace

// One frame's weights, mostly in 0..1.
struct StandInFigure::Motion {
    float Walk, Run, Crouch;
    float Fall;    // How far death has taken over the limbs.
    float Wobble;  // Of a flinch, -1..1.
    float Stride;  // -1..1.

    float Alive() const { return 1.0f - Fall; }
};

// Head and arms are children of the torso and lean with it, while the legs hang from the body and
// do not. Joints are relative to the parent, so the head sits 0.84 + 0.6 = 1.44 above the root.
StandInFigure::StandInFigure(const ViewContext& context, Node* root) : _context(context) {
    _body = Node::Create("Body", root);
    _legL = AddPart(context, "LegL", BodyPart::Leg, _body, {-0.13f, 0.84f, 0.0f});
    _legR = AddPart(context, "LegR", BodyPart::Leg, _body, {0.13f, 0.84f, 0.0f});
    _torso = AddPart(context, "Torso", BodyPart::Torso, _body, {0.0f, 0.84f, 0.0f});
    _head = AddPart(context, "Head", BodyPart::Head, _torso, {0.0f, 0.6f, 0.0f});
    _armL = AddPart(context, "ArmL", BodyPart::Arm, _torso, {-0.33f, 0.56f, 0.0f});
    _armR = AddPart(context, "ArmR", BodyPart::Arm, _torso, {0.33f, 0.56f, 0.0f});
    _hand = Node::Create("Hand", _armR, {0.0f, -0.6f, 0.04f}, Quaternion::Euler(80.0f, 0.0f, 0.0f));
}

void StandInFigure::TrackSpeed(float metresMoved, float dt) {
    // Very short frames are skipped, as dividing by them would give wild speeds. Moving 0.05 m in
    // 0.02 s counts as 2.5 m/s.
    if (dt > ShortestFrame) _speed = Damp(_speed, Min(metresMoved / dt, TopSpeed), SpeedRate, dt);
}

void StandInFigure::Animate(const RemotePlayer& player, float dt) {
    // The model is rebuilt only when the item changes, not on every frame.
    if (player.Held != _heldItem) Hold(player.Held);
    const Motion motion = Advance(player, dt);
    PoseLowerBody(motion);
    PoseUpperBody(motion, player.Pitch);
}

void StandInFigure::Hold(ItemId item) {
    _heldItem = item;
    _heldObject.DestroyAndReset();
    if (item != ItemId::None) _heldObject = MakeHeld(_context, item, _hand, false);
}

StandInFigure::Motion StandInFigure::Advance(const RemotePlayer& player, float dt) {
    _crouch = MoveTowards(_crouch, player.Crouched ? 1.0f : 0.0f, CrouchRate * dt);
    // The fall takes 1 / 2.2, about 0.45 seconds; a living player is upright again at once.
    _death = player.Dead ? Min(1.0f, _death + DeathRate * dt) : 0.0f;
    _flinch = Max(0.0f, _flinch - FlinchRate * dt);
    _swing = Max(0.0f, _swing - SwingRate * dt);

    const float walk = Clamp01(_speed / WalkSpeed);
    if (_speed > StandingSpeed) _phase += (1.5f * _speed + 3.0f) * dt;
    // Almost at rest, the phase drifts to the nearest multiple of pi, where the sine is 0 and the
    // legs are together. A phase of 7 is 2.23 times pi, so it settles at 2 pi, about 6.28.
    if (walk < 0.05f) _phase = MoveTowards(_phase, RoundHalfEven(_phase / Pi) * Pi, LegsTogetherRate * dt);
    if (_phase > LongestPhase) _phase -= PhaseWrap;

    return {.Walk = walk,
            .Run = InverseLerp(WalkSpeed, RunSpeed, _speed),
            .Crouch = _crouch * (1.0f - _death),
            .Fall = Ease::OutCubic(_death),
            .Wobble = Ease::Wobble(1.0f - _flinch, 1.5f),
            .Stride = std::sin(_phase)};
}

void StandInFigure::PoseLowerBody(const Motion& motion) {
    const float toppled = Ease::OutBounce(_death);
    // The cosine peaks when the sine is 0, so the body is highest as the legs pass each other:
    // 0.04 at a full walk and 0.08 at a full run.
    const float bob = (motion.Run + 1.0f) * motion.Walk * std::abs(std::cos(_phase)) * 0.04f * (1.0f - _death);
    _body->SetLocalPose(Vector3::Up * (bob - 0.42f * motion.Crouch - 0.62f * toppled),
                        Quaternion::Euler(-86.0f * toppled, 0.0f, 8.0f * motion.Fall));

    const float step = motion.Walk * (18.0f * motion.Run + 30.0f) * motion.Stride;
    const float squat = 62.0f * motion.Crouch;
    // The legs swing in opposition, up to 30 degrees at a walk and 48 at a run. Living angles fade
    // out by Alive as the sprawl fades in by Fall, so the two poses never add up in full.
    _legL->SetLocalEulerAngles({(step - squat) * motion.Alive() - 10.0f * motion.Fall, 0.0f, -12.0f * motion.Fall});
    _legR->SetLocalEulerAngles({(-step - squat) * motion.Alive() + 6.0f * motion.Fall, 0.0f, 16.0f * motion.Fall});
}

void StandInFigure::PoseUpperBody(const Motion& motion, float lookPitch) {
    const float lean = 12.0f * motion.Run + 4.0f * motion.Walk + 22.0f * motion.Crouch;
    _torso->SetLocalEulerAngles({motion.Alive() * lean - 14.0f * motion.Wobble, 0.0f, 0.0f});
    // The head inherits the torso's lean, so part of it is taken back here to keep the gaze on the
    // look pitch; for a crouch the 22 degrees cancel exactly.
    const float nod = Clamp(lookPitch, -60.0f, 60.0f) - 22.0f * motion.Crouch - 10.0f * motion.Run;
    _head->SetLocalEulerAngles(
        {motion.Alive() * nod - 25.0f * motion.Fall - 12.0f * motion.Wobble, 0.0f, 18.0f * motion.Fall});

    const float armSwing = motion.Walk * (26.0f * motion.Run + 24.0f) * motion.Stride;
    const float spread = 6.0f + 60.0f * motion.Fall;
    _armL->SetLocalEulerAngles({(-armSwing - 10.0f * motion.Crouch) * motion.Alive(), 0.0f, -spread});
    // Without a swing the progress is 1, where the attack curve is 0, and the arm rests raised at
    // 55 degrees to carry the item. It swings at only 0.3 of the other arm's width and follows
    // half of the look pitch.
    const float reach =
        0.3f * armSwing - 55.0f - 75.0f * AttackCurve(1.0f - _swing) + 0.5f * Clamp(lookPitch, -40.0f, 40.0f);
    _armR->SetLocalEulerAngles({motion.Alive() * reach - 20.0f * motion.Fall, 0.0f, spread});
}

}  // namespace OstrelKethra::Client
