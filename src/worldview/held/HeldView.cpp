/*
 * Steps the draw, the bob and the swing, in that order, then gathers their state with the camera's
 * into one motion for the arms. The walking speed and the jump, landing and swim values come from
 * the eye that WorldCamera steps, so the camera belongs earlier in the frame.
 */
#include "worldview/held/HeldView.h"

#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "meshes/motion/Ease.h"
#include "net/client/GameClient.h"
#include "worldview/ViewContext.h"
#include "worldview/camera/WorldCamera.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BobStride = 2.2f;      // Radians of bob per metre walked.
constexpr float BobWrap = 628.31854f;  // 200 pi: the phase stays small without a jump in the bob.
constexpr float FullBobSpeed = 4.5f;   // m/s.
constexpr float SprintSpeed = 5.75f;   // m/s.
constexpr float BobRate = 8.0f, SprintRate = 6.0f;
constexpr float RecoilDecay = 6.0f;   // Per second.
constexpr float LandingScale = 2.5f;  // Of the eye's landing dip, in metres, to the arms' dip.

// Exponential, so two half steps end where one whole step does. At rate 8 and 1/60 s it covers
// about 12 percent of the gap.
float Smooth(float value, float target, float rate, float dt) {
    return value + (target - value) * (1.0f - std::exp(-rate * dt));
}

}  // namespace

HeldView::HeldView(ViewContext& context, ViewModel& arms, const WorldCamera& camera, NodeView& nodes)
    : _context(context), _arms(arms), _camera(camera), _nodes(nodes), _draw(context, arms) {}

void HeldView::Update(float dt, const HeldFrame& frame) {
    _draw.Update(dt, frame.Item, frame.Slot, frame.DrawFreeze);
    Bob(dt, frame.Grounded);
    // A true result is the moment of the blow. During the windup, contact is looked up again each
    // frame, because aim and target can move; a scripted swing looks it up too.
    if (_swing.Step(dt, _draw.Item(), frame.Script))
        Strike();
    else if (frame.Script.Share >= 0.0f || _swing.WindingUp())
        FindContact();
    _recoil = Max(0.0f, _recoil - RecoilDecay * dt);
    _arms.AnimateFrame(dt, Motion());
}

void HeldView::Bob(float dt, bool grounded) {
    const float speed = _camera.Eye().Speed();
    // Advances by distance rather than time: at 4.5 m/s that is 9.9 radians a second, and standing
    // still stops it.
    _bobPhase += speed * dt * BobStride;
    if (_bobPhase > BobWrap) _bobPhase -= BobWrap;
    _bobAmount = Smooth(_bobAmount, grounded ? Clamp01(speed / FullBobSpeed) : 0.0f, BobRate, dt);
    _sprintBlend = Smooth(_sprintBlend, speed > SprintSpeed ? 1.0f : 0.0f, SprintRate, dt);
}

ViewModelMotion HeldView::Motion() const {
    const GameClient& client = _context.Game;
    const EyeMotion& eye = _camera.Eye();
    ViewModelMotion motion;
    motion.Lower = _draw.Lower();
    motion.Raising = _draw.Raising();
    motion.Raise = _draw.Raise();
    motion.SwingT = _swing.T();
    motion.Windup = _swing.Windup();
    motion.SwingLength = _swing.Length();
    motion.Connected = _swing.Connected();
    motion.Style = _swing.Style();
    motion.Backhand = _swing.Backhand();
    motion.Contact = _swing.Contact();
    // Recoil counts down and the ease counts up, so a recoil of 0.75 plays the kick at 0.25.
    motion.Kick = _recoil > 0.0f ? Ease::Kick(1.0f - _recoil) : 0.0f;
    motion.Jump = eye.JumpProgress() < 1.0f ? Ease::Kick(eye.JumpProgress()) : 0.0f;
    motion.Land = LandingScale * eye.LandingDip();
    motion.Sprint = _sprintBlend;
    motion.Aim = _camera.AimBlend();
    motion.Crouch = client.Motor.Crouched ? 1.0f : 0.0f;
    motion.Wall = _camera.WallBlock();
    motion.BobPhase = _bobPhase;
    motion.BobAmount = _bobAmount;
    motion.Yaw = client.Yaw;
    motion.Pitch = client.Pitch;
    motion.Swim = Ease::InOutSine(eye.SwimBlend());
    motion.SwimPhase = eye.SwimPhase();
    return motion;
}

}  // namespace OstrelKethra::Client
