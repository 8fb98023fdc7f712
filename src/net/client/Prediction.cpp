/*
 * Runs the own player's movement in fixed ticks ahead of the server and corrects it afterwards. A
 * step takes its command from the last input, moves the motor, then queues the command and sends
 * it; a frame may take several steps or none. The server's answer drops the commands that it
 * covers and replays the rest on its state, and any small difference goes into an offset that
 * fades from the drawn position. Commands carry rising numbers, and both the dropping and the
 * replay rely on their order.
 */
#include "net/client/Prediction.h"

#include <algorithm>

#include "net/client/ClientWorld.h"
#include "net/client/OwnStatus.h"
#include "net/client/Session.h"
#include "net/protocol/toserver/PlayRequests.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/motion/PlayerMotor.h"

namespace OstrelKethra::Shared {
namespace {

using GameConfig::TickDt;

constexpr int MaxStepsPerFrame = 5;
constexpr float MaxPitch = 89.0f;
constexpr float ErrorFadeRate = 10.0f;  // Per second.
constexpr float NegligibleErrorSq = 1e-6f;

}  // namespace

Prediction::Prediction(Session& session, const OwnStatus& status, const ClientWorld& world)
    : _session(session), _status(status), _world(world), _packet(std::make_unique<ToServer::Input>()) {
    _pending.reserve(MaxPending);
}

Prediction::~Prediction() = default;

void Prediction::SetInput(float moveX, float moveZ, float yaw, float pitch, bool jump, bool sprint, bool crouch,
                          bool up) {
    SetAim(yaw, pitch);
    _input = {
        .MoveX = moveX, .MoveZ = moveZ, .Jump = _input.Jump || jump, .Sprint = sprint, .Crouch = crouch, .Up = up};
}

void Prediction::SetAim(float yaw, float pitch) {
    Yaw = yaw;
    Pitch = Clamp(pitch, -MaxPitch, MaxPitch);
}

float Prediction::EyeHeight() const {
    return PlayerMotor::EyeHeight(Motor);
}

Vec3 Prediction::AimDirection() const {
    return Aim::Direction(Yaw, Pitch);
}

bool Prediction::Knocked() const {
    return _session.Clock < _knockedUntil && !_status.Dead;
}

float Prediction::KnockProgress() const {
    if (!Knocked() || _knockSeconds <= 0.0f) return 1.0f;
    // Knocked down for 2 seconds at clock 10, the player is at 1 - 0.5 / 2 = 0.75 when the clock
    // reads 11.5.
    return Clamp01(1.0f - static_cast<float>(_knockedUntil - _session.Clock) / _knockSeconds);
}

int Prediction::TakeSteps(float dt) {
    _unsteppedTime += dt;
    int steps = 0;
    for (; steps < MaxStepsPerFrame && _unsteppedTime >= TickDt; ++steps) _unsteppedTime -= TickDt;
    // Whatever a slow frame still owes beyond a tick is forgotten, not carried over. From an empty
    // account, a frame of 8.5 ticks gives five steps and drops the other 3.5.
    if (_unsteppedTime > TickDt) _unsteppedTime = 0.0f;
    return steps;
}

InputCmd Prediction::BeginStep() {
    InputCmd command = _input;
    command.Seq = _nextSeq++;
    command.Yaw = Yaw;
    command.Pitch = Pitch;
    command.Aim = AimInput;
    // A knocked player's command loses its movement but keeps its number and look, so the sequence
    // has no gap.
    KnockedInput(command);
    // Cleared once copied, so that only the first step of a frame jumps. A jump asked for while
    // knocked is used up here as well.
    _input.Jump = false;
    _previousFeet = Motor.Feet();
    return command;
}

void Prediction::KnockedInput(InputCmd& command) const {
    if (Knocked()) command = {.Seq = command.Seq, .Yaw = command.Yaw, .Pitch = command.Pitch, .Aim = command.Aim};
}

void Prediction::StepOnFoot(const InputCmd& command) {
    Motor.Fly = _status.AdminFly;
    PlayerMotor::Step(Motor, command, TickDt, *_world.World);
}

void Prediction::EndStep(const InputCmd& command) {
    // When the queue is full the oldest command goes, and later corrections no longer replay it.
    if (std::ssize(_pending) >= MaxPending) _pending.erase(_pending.begin());
    _pending.push_back(command);
    // Each packet repeats the newest unanswered commands, so the next one can make up for one that
    // was lost. The minimum keeps the range inside a short queue.
    _packet->Commands.assign(_pending.end() - Min<std::ptrdiff_t>(std::ssize(_pending), Protocol::MaxCmdsPerPacket),
                             _pending.end());
    _session.SendUnreliable(*_packet);
}

float Prediction::BlendRenderPos(float dt) {
    // The exponential makes the fade the same at any frame rate: after 0.1 seconds about 37% of
    // the offset is left.
    _smoothing *= std::exp(-ErrorFadeRate * dt);
    const float alpha = Clamp01(_unsteppedTime / TickDt);
    // Draws between the last two steps, so the picture trails the motor by up to one tick but
    // moves evenly.
    SetRenderPos(_previousFeet + (Motor.Feet() - _previousFeet) * alpha + _smoothing);
    return alpha;
}

void Prediction::DropAcked(std::uint32_t ack) {
    _lastAck = ack;
    // The queue is in rising order, so all before the first higher number is answered. With 5, 6,
    // 7 and 8 queued, an answer to 6 leaves 7 and 8.
    _pending.erase(_pending.begin(),
                   std::ranges::find_if(_pending, [ack](const InputCmd& command) { return command.Seq > ack; }));
}

void Prediction::Reconcile(std::uint32_t ack, MotorState replayed) {
    DropAcked(ack);
    replayed.Fly = _status.AdminFly;
    // The server's state is older than the motor's by exactly these commands, so they are run
    // again before the two are compared.
    for (const InputCmd& command : _pending) PlayerMotor::Step(replayed, command, TickDt, *_world.World);

    const Vec3 error = Motor.Feet() - replayed.Feet();
    if (error.LengthSq() < NegligibleErrorSq) return;
    if (error.LengthSq() > Square(SnapDistance)) {
        _smoothing = Vec3::Zero;
        // Moved along with the motor, or the drawn player would glide across the gap during the
        // next blend.
        _previousFeet = replayed.Feet();
        ++SnapCorrections;
    } else {
        // The two cancel, so the drawn player stays put this frame.
        _smoothing += error;
        _previousFeet -= error;
    }
    Motor = replayed;
}

void Prediction::Spawn(Vec3 feet, std::uint32_t ack) {
    Restart({feet.X, feet.Y, feet.Z}, ack);
    SetRenderPos(feet);
    // Only a spawn sets the numbering anew; Restart leaves it alone.
    _nextSeq = ack + 1;
}

void Prediction::Restart(const MotorState& state, std::uint32_t ack) {
    Motor = state;
    _previousFeet = state.Feet();
    _smoothing = Vec3::Zero;
    _pending.clear();
    _lastAck = ack;
}

void Prediction::SetRenderPos(Vec3 feet) {
    RenderX = feet.X;
    RenderY = feet.Y;
    RenderZ = feet.Z;
}

void Prediction::KnockDown(float directionX, float directionZ, float seconds) {
    KnockDirX = directionX;
    KnockDirZ = directionZ;
    _knockSeconds = seconds;
    _knockedUntil = _session.Clock + seconds;
}

}  // namespace OstrelKethra::Shared
