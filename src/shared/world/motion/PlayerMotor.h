// Moves one player for one tick. The client predicts with the very steps that the server takes, and any
// difference shows as a correction: every constant and the order of every operation are part of the protocol.
#pragma once

#include "shared/core/GameConfig.h"
#include "shared/core/InputCmd.h"
#include "shared/world/Plan.h"
#include "shared/world/motion/MotorState.h"

namespace OstrelKethra::Shared {

class CollisionWorld;

namespace PlayerMotor {

inline constexpr float MaxWalkSlope = 1.11f;  // Rise per metre.
inline constexpr float SlideSpeed = 5.5f;
inline constexpr float SprintInput = 0.1f;  // Sprinting takes more forward input than this.

void Step(MotorState& state, const InputCmd& cmd, float dt, const CollisionWorld& world);
// Free flight, through everything.
void Fly(MotorState& state, const InputCmd& cmd, float dt);
// Moves in plan, but not out of the world.
void Shift(MotorState& state, PlanVec offset);

constexpr float EyeHeight(const MotorState& state) {
    return state.Crouched ? GameConfig::CrouchEyeHeight : GameConfig::EyeHeight;
}
constexpr float Height(const MotorState& state) {
    return state.Crouched ? GameConfig::CrouchHeight : GameConfig::PlayerHeight;
}
bool Steep(PlanVec slope);
// Whether a command's numbers are fit for a step.
bool IsSane(const InputCmd& cmd);

}  // namespace PlayerMotor
}  // namespace OstrelKethra::Shared
