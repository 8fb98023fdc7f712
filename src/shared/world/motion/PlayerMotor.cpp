/*
 * Advances a player by one tick. Flight replaces everything else; otherwise the input is turned to
 * the player's heading and goes to swimming or walking, and breath is updated last. Walking fits
 * the stride to the slope, shifts the position, starts a jump, applies gravity and walls, and at
 * the end decides whether the player stands, falls or begins to swim. The steps share one
 * MotorState, and later ones read what earlier ones wrote, so their order matters.
 */
#include "shared/world/motion/PlayerMotor.h"

#include <cmath>

#include "base/Math.h"
#include "shared/core/Admin.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/motion/Swim.h"

namespace OstrelKethra::Shared::PlayerMotor {
namespace {

using GameConfig::PlayerRadius;

constexpr float WorldEdge = GameConfig::WorldHalfSize - 1.0f;
// MaxWalkSlope squared (1.11 * 1.11), so that Steep needs no square root; change the two together.
constexpr float MaxWalkSlopeSq = 1.2321f;
constexpr float WadingSlowdown = 0.45f;
constexpr float NoticeableRise = 0.02f;
constexpr float SnapDown = 0.4f;  // The feet follow ground that drops by less than this in a tick.

constexpr float FloatingSlack = 0.05f;
constexpr float SplashDamping = 0.3f;
constexpr float FastestPlunge = -3.0f;

constexpr float FlyClimbFactor = 6.0f;
constexpr float FlyFloor = -20.0f;
constexpr float FlyCeiling = 400.0f;

constexpr float LargestYaw = 100000.0f;
constexpr float LargestPitch = 90.0f;

// Strafe and forward input, no longer than 1.
PlanVec MoveInput(const InputCmd& cmd) {
    const PlanVec input{cmd.MoveX, cmd.MoveZ};
    const float length = input.Length();
    return length > 1.0f ? input / length : input;
}

PlanVec ForwardOf(const InputCmd& cmd) {
    const float heading = (cmd.Yaw * Pi) / 180.0f;
    return {std::sin(heading), std::cos(heading)};
}

float WalkingSpeed(const MotorState& state, bool sprinting, const HeightField& field) {
    const float speed = state.Crouched ? GameConfig::CrouchSpeed
                        : sprinting    ? GameConfig::SprintSpeed
                                       : GameConfig::WalkSpeed;
    return speed * (1.0f - Swim::Wade(state.Y, Swim::SurfaceAt(field, state.X, state.Z)) * WadingSlowdown);
}

// uphill must have length 1. Only the part that climbs is removed: {3, 4} with uphill {1, 0}
// becomes {0, 4}, while a downhill stride stays as it is.
PlanVec WithoutClimb(PlanVec stride, PlanVec uphill) {
    const float climb = stride.Dot(uphill);
    return climb > 0.0f ? stride - uphill * climb : stride;
}

// Keeps a stride from climbing ground that is too steep. Returns whether the player is sliding down such ground.
bool FitToSlope(PlanVec& stride, const MotorState& state, float dt, const CollisionWorld& world) {
    const PlanVec slope = world.Ground(state.X, state.Z, state.Y, PlayerRadius, CollisionWorld::DomeStep).Slope;
    // A steep slope is longer than 1.11, so the division below is never by zero.
    if (Steep(slope)) {
        const PlanVec uphill = slope / slope.Length();
        stride = WithoutClimb(stride, uphill) - (uphill * SlideSpeed) * dt;
        return true;
    }
    const SurfacePoint ahead =
        world.Ground(state.X + stride.X, state.Z + stride.Z, state.Y, PlayerRadius, CollisionWorld::DomeStep);
    // Steep ground ahead stops the climb only if it is more than 0.02 above the feet; walking down
    // onto it stays possible.
    if (ahead.Height > state.Y + NoticeableRise && Steep(ahead.Slope))
        stride = WithoutClimb(stride, ahead.Slope / ahead.Slope.Length());
    return false;
}

// Applies gravity, then ceilings and walls. Returns the height of the support under the new position.
float FallAndCollide(MotorState& state, float dt, const CollisionWorld& world) {
    const float height = Height(state);
    const float rockStep = state.Grounded ? CollisionWorld::DomeStep : CollisionWorld::DomeJumpStep;
    const float oldY = state.Y;
    state.VelY += dt * GameConfig::Gravity;
    state.Y = oldY + state.VelY * dt;
    if (state.VelY > 0.0f && world.HeadBlocked(state.X, oldY, state.Y, state.Z, height)) {
        state.Y = oldY;
        state.VelY = 0.0f;
    }

    // Feet that sank into their support during this tick meet the walls as if they had stopped on it.
    float feet = state.Y;
    if (state.VelY <= 0.0f) {
        const float support = world.Ground(state.X, state.Z, oldY, PlayerRadius, rockStep).Height;
        // Min keeps a support above the old height from raising the feet for the wall test.
        if (support > state.Y) feet = Min(support, oldY);
    }
    world.ResolveMove(state.X, state.Z, feet, height, rockStep);
    return world.Ground(state.X, state.Z, state.Y, PlayerRadius, rockStep).Height;
}

void Settle(MotorState& state, float support, float snapDown) {
    // Without this, walking downhill would turn into a series of short falls: a drop of 0.3 in a
    // tick is followed, one of 0.5 is a fall. A jump has cleared Grounded, so it is not pulled
    // back.
    const bool followsGround = state.Grounded && state.VelY <= 0.0f && state.Y - support < snapDown;
    state.Grounded = support >= state.Y || followsGround;
    if (!state.Grounded) return;
    state.Y = support;
    state.VelY = 0.0f;
}

void EnterDeepWater(MotorState& state, float support, const HeightField& field) {
    const float surface = Swim::SurfaceAt(field, state.X, state.Z);
    if (!(surface - support > Swim::StartDepth && state.Y < (surface - Swim::FloatDepth) + FloatingSlack)) return;
    state.Grounded = false;
    state.Crouched = false;
    state.Swimming = true;
    // A fall at -6 goes on at -1.8; one at -20 would give -6 and is held to -3.
    state.VelY = Max(state.VelY * SplashDamping, FastestPlunge);
}

void Walk(MotorState& state, const InputCmd& cmd, PlanVec wish, float forwardInput, float dt,
          const CollisionWorld& world) {
    // Letting go of crouch under a low ceiling leaves the player crouched until there is room to
    // stand.
    state.Crouched = cmd.Crouch || (state.Crouched && !world.CanStand(state.X, state.Y, state.Z));

    PlanVec stride = (wish * WalkingSpeed(state, cmd.Sprint && forwardInput > SprintInput, world.Field)) * dt;
    const bool sliding = state.Grounded && FitToSlope(stride, state, dt, world);
    Shift(state, stride);

    // Clearing Grounded before FallAndCollide makes that use DomeJumpStep, and keeps Settle from
    // snapping the player back down.
    if (state.Grounded && !sliding && cmd.Jump) {
        state.Grounded = false;
        state.VelY = GameConfig::JumpSpeed;
    }
    const float support = FallAndCollide(state, dt, world);
    // Sliding covers 5.5 * dt on ground that falls by more than 1.11 per metre, so the snap grows
    // with it: at dt 0.05 it is 0.275 * 2 + 0.4 = 0.95.
    Settle(state, support, sliding ? (dt * SlideSpeed) * 2.0f + SnapDown : SnapDown);
    EnterDeepWater(state, support, world.Field);
}

}  // namespace

void Step(MotorState& state, const InputCmd& cmd, float dt, const CollisionWorld& world) {
    if (state.Fly) {
        Fly(state, cmd, dt);
        return;
    }
    const PlanVec input = MoveInput(cmd);
    const PlanVec forward = ForwardOf(cmd);
    // At yaw 90 forward is {1, 0}: forward input moves along +x, positive strafe along -z.
    const PlanVec wish{input.X * forward.Z + input.Z * forward.X, input.Z * forward.Z - input.X * forward.X};
    if (state.Swimming)
        Swim::Step(state, cmd, wish, input.Z, dt, world);
    else
        Walk(state, cmd, wish, input.Z, dt, world);
    Swim::Breathe(state, dt, world.Field);
}

void Fly(MotorState& state, const InputCmd& cmd, float dt) {
    const PlanVec input = MoveInput(cmd);
    const PlanVec forward = ForwardOf(cmd);
    const Vec3 look = Aim::Direction(cmd.Yaw, cmd.Pitch);
    const float speed = cmd.Sprint ? Admin::FlySprintSpeed : Admin::FlySpeed;
    const float lift = (cmd.Jump ? FlyClimbFactor : 0.0f) - (cmd.Crouch ? 1.0f : 0.0f);

    // Forward follows the look, pitch included, so looking up or down shortens the level part;
    // strafing stays level.
    const PlanVec wish{input.X * forward.Z + input.Z * look.X, input.Z * look.Z - input.X * forward.X};
    Shift(state, (wish * speed) * dt);
    state.Y = Clamp(state.Y + ((speed * lift) * dt + (speed * (input.Z * look.Y)) * dt), FlyFloor, FlyCeiling);
    state.VelY = 0.0f;
    state.Grounded = false;
    state.Crouched = false;
}

void Shift(MotorState& state, PlanVec offset) {
    state.X = Clamp(state.X + offset.X, -WorldEdge, WorldEdge);
    state.Z = Clamp(state.Z + offset.Z, -WorldEdge, WorldEdge);
}

bool Steep(PlanVec slope) {
    return slope.LengthSq() > MaxWalkSlopeSq;
}

// NaN fails every comparison, so yaw and pitch need no isfinite. Move input has no upper limit
// here; MoveInput shortens it.
bool IsSane(const InputCmd& cmd) {
    return std::isfinite(cmd.MoveX) && std::isfinite(cmd.MoveZ) && std::abs(cmd.Yaw) < LargestYaw &&
           std::abs(cmd.Pitch) <= LargestPitch;
}

}  // namespace OstrelKethra::Shared::PlayerMotor
