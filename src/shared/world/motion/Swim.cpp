/*
 * Moves a swimmer through water and tracks the breath. Step turns look pitch and keys into a
 * wanted vertical speed, eases VelY towards it, shifts the player sideways, then up or down, and
 * last tests the bottom, which can end the swim. Results go into the MotorState passed in, and
 * VelY carries over between steps. Step does not check Swimming, so the caller decides when it
 * applies.
 */
#include "shared/world/motion/Swim.h"

#include <cmath>

#include "base/Math.h"
#include "shared/core/Items.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/motion/PlayerMotor.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::Swim {
namespace {

constexpr float FullWadeDepth = 1.1f;
constexpr float EyeSlack = 0.05f;
constexpr float DivePitchRange = 60.0f;  // Degrees beyond LevelPitch at which a dive is steepest.
constexpr float DiveSlowdown = 0.75f;
constexpr float FloatSlack = 0.02f;
constexpr float FastestVertical = 3.1200001f;
constexpr float FootingReach = 0.05f;

bool EyeUnder(const MotorState& state, float surface) {
    return state.Y + PlayerMotor::EyeHeight(state) < surface - EyeSlack;
}

// From -1 looking steeply up to 1 looking steeply down.
float DiveShare(float pitch) {
    // A pitch of 45 degrees gives (45 - 15) / 60 = 0.5; 15 or less gives 0, 75 or more gives 1.
    const float share = Clamp01((std::abs(pitch) - LevelPitch) / DivePitchRange);
    return pitch < 0.0f ? -share : share;
}

float WantedRise(const InputCmd& cmd, float diveSpeed, bool belowFloatLevel) {
    float rise = -diveSpeed;
    if (cmd.Up) rise += VerticalSpeed;
    if (cmd.Crouch) rise -= VerticalSpeed;
    // Buoyancy needs a sum of exactly 0, so it does not add to a dive or a held key, but it does
    // act when Up and Crouch cancel out.
    if (rise == 0.0f && belowFloatLevel) rise = Buoyancy;
    return Clamp(rise, -FastestVertical, FastestVertical);
}

void MoveVertically(MotorState& state, float floatLevel, float dt, const CollisionWorld& world) {
    const float oldY = state.Y;
    state.Y = oldY + state.VelY * dt;
    if (state.VelY > 0.0f && world.HeadBlocked(state.X, oldY, state.Y, state.Z, GameConfig::PlayerHeight)) {
        state.Y = oldY;
        state.VelY = 0.0f;
    }
    // Downward speed survives the cap, so a dive can start from the float level.
    if (state.Y > floatLevel) {
        state.Y = floatLevel;
        if (state.VelY > 0.0f) state.VelY = 0.0f;
    }
}

void MeetBottom(MotorState& state, const CollisionWorld& world) {
    const float bottom =
        world.Ground(state.X, state.Z, state.Y, GameConfig::PlayerRadius, CollisionWorld::DomeStep).Height;
    if (state.Y <= bottom) {
        state.Y = bottom;
        if (state.VelY < 0.0f) state.VelY = 0.0f;
    }
    // Floating feet hang 1.3 m down, so under 1.2 m of water they have just been lifted onto the
    // bottom and the swimmer stands at once. With the feet 0.05 m or more above it, swimming ends
    // without footing.
    if (!(SurfaceAt(world.Field, state.X, state.Z) - bottom < StopDepth)) return;
    state.Swimming = false;
    if (state.Y - bottom < FootingReach) {
        state.Y = bottom;
        state.Grounded = true;
        state.VelY = 0.0f;
    }
}

}  // namespace

float SurfaceAt(const HeightField& field, float x, float z) {
    return field.WaterLevel(x, z);
}

bool HeadUnder(const MotorState& state, const HeightField& field) {
    return EyeUnder(state, SurfaceAt(field, state.X, state.Z));
}

bool HeadUnder(const MotorState& state) {
    return EyeUnder(state, Surface);
}

float Breath(const MotorState& state) {
    return 1.0f - Clamp01(state.BreathUsed);
}

bool CanUse(ItemId item) {
    if (item == ItemId::None) return false;
    const ItemUse use = Items::Get(item).Use;
    return use == ItemUse::Food || use == ItemUse::Heal;
}

float Wade(float feetY, float surface) {
    return Clamp01((surface - feetY) / FullWadeDepth);
}

void Step(MotorState& state, const InputCmd& cmd, PlanVec wish, float forwardInput, float dt,
          const CollisionWorld& world) {
    state.Grounded = false;
    state.Crouched = false;

    const float speed = cmd.Sprint && forwardInput > PlayerMotor::SprintInput ? SprintSpeed : Speed;
    // Backward input counts as 0, so swimming backwards neither dives nor climbs by pitch.
    const float dive = DiveShare(cmd.Pitch) * Max(forwardInput, 0.0f);
    const float floatLevel = SurfaceAt(world.Field, state.X, state.Z) - FloatDepth;
    const float rise = WantedRise(cmd, speed * dive, state.Y < floatLevel - FloatSlack);
    // VelY changes by at most 7 * dt, which is 0.14 in a step of 0.02 s.
    state.VelY += Clamp(rise - state.VelY, -(dt * VerticalAccel), dt * VerticalAccel);

    // At a dive share of 0.5 the sideways speed is scaled by 1 - 0.5 * 0.75 = 0.625.
    PlayerMotor::Shift(state, ((wish * speed) * (1.0f - std::abs(dive) * DiveSlowdown)) * dt);
    MoveVertically(state, floatLevel, dt, world);
    world.ResolveMove(state.X, state.Z, state.Y, GameConfig::PlayerHeight, CollisionWorld::DomeStep);
    MeetBottom(state, world);
}

void Breathe(MotorState& state, float dt, const HeightField& field) {
    // BreathUsed stays in 0..1: 15 s under water uses half, and 3 s above restores it.
    state.BreathUsed = HeadUnder(state, field) ? Min(1.0f, dt / BreathSeconds + state.BreathUsed)
                                               : Max(0.0f, state.BreathUsed - dt / RecoverSeconds);
}

}  // namespace OstrelKethra::Shared::Swim
