// Moves the own player at once, with the same steps that the server will take, and mends the difference when the
// server's answer arrives.
#pragma once

#include <memory>
#include <vector>

#include "shared/core/InputCmd.h"
#include "shared/world/motion/MotorState.h"

namespace OstrelKethra::Shared {

class ClientWorld;
class OwnStatus;
class Session;

namespace ToServer {
struct Input;
}

class Prediction {
public:
    static constexpr int MaxPending = 80;
    static constexpr float SnapDistance = 3.0f;  // A larger error is not smoothed over.

    // The input for the next steps, in degrees. A jump stays asked for until a step takes it.
    void SetInput(float moveX, float moveZ, float yaw, float pitch, bool jump, bool sprint, bool crouch, bool up);
    // Only the look, in degrees, for what is sent before the next input is.
    void SetAim(float yaw, float pitch);

    float EyeHeight() const;
    Vec3 RenderPos() const { return {RenderX, RenderY, RenderZ}; }
    Vec3 RenderEye() const { return {RenderX, RenderY + EyeHeight(), RenderZ}; }
    Vec3 AimDirection() const;

    // Each step carries a number, counted up from the welcome. The server's answer to a step tells the state after it,
    // and after every request sent before it.
    std::uint32_t NextStepNumber() const { return _nextSeq; }
    std::uint32_t AnsweredStepNumber() const { return _lastAck; }

    // Run over by a vehicle: the player cannot move until the progress has gone from 0 to 1.
    bool Knocked() const;
    float KnockProgress() const;

    bool AimInput = false;  // The owner's to set, every frame.

    MotorState Motor;                                      // After the last step.
    float Yaw = 0.0f, Pitch = 0.0f;                        // As last given.
    float RenderX = 0.0f, RenderY = 0.0f, RenderZ = 0.0f;  // The feet, as drawn this frame.
    int SnapCorrections = 0;
    float KnockDirX = 0.0f, KnockDirZ = 0.0f;

protected:
    Prediction(Session& session, const OwnStatus& status, const ClientWorld& world);
    ~Prediction();

    // How many steps the frame owes.
    int TakeSteps(float dt);
    InputCmd BeginStep();
    void StepOnFoot(const InputCmd& command);
    void EndStep(const InputCmd& command);

    // Sets the drawn position, and returns the share of the next step that has elapsed.
    float BlendRenderPos(float dt);

    bool IsStale(std::uint32_t ack) const { return ack < _lastAck; }
    void DropAcked(std::uint32_t ack);
    void Reconcile(std::uint32_t ack, MotorState replayed);

    void Spawn(Vec3 feet, std::uint32_t ack);

    // Starts over from a state that the server dictates; the numbering of commands goes on.
    void Restart(const MotorState& state, std::uint32_t ack);
    void SetRenderPos(Vec3 feet);
    void KnockDown(float directionX, float directionZ, float seconds);

private:
    friend class SeatedPrediction;

    void KnockedInput(InputCmd& command) const;

    Session& _session;
    const OwnStatus& _status;
    const ClientWorld& _world;

    InputCmd _input;
    Vec3 _previousFeet;  // Before the last step.
    Vec3 _smoothing;     // The error that is still being hidden.
    float _unsteppedTime = 0.0f;

    std::vector<InputCmd> _pending;  // Sent but not acknowledged, oldest first.
    std::uint32_t _nextSeq = 1, _lastAck = 0;
    std::unique_ptr<ToServer::Input> _packet;

    double _knockedUntil = 0.0;
    float _knockSeconds = 0.0f;
};

}  // namespace OstrelKethra::Shared
