/*
 * Eases a body's motion, swim, lean and aim values towards targets worked out afresh at each step.
 * Estimate supplies the velocity that the others build on; StepFlags derives Speed from it, which
 * StepLeans uses, and StepSwim sets the Swimming flag that StepLeans and StepAim read. The steps
 * therefore see whatever the earlier calls left.
 */
#include "avatar/driver/AvatarMotion.h"

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float AccelRate = 6.0f;
constexpr float VerticalRate = 14.0f;
constexpr float SwimBlendPerSecond = 2.5f;
constexpr float SwimStrokeSpeed = 1.2f;  // A swimmer this fast strokes fully.
constexpr float MaxDivePitch = 60.0f;
constexpr float PeakDecay = 6.0f;      // m/s per second.
constexpr float TurnLeanSpeed = 1.5f;  // Slower bodies do not lean into turns.
constexpr float MaxTurnRate = 400.0f;
constexpr float TurnLeanPerDegree = -0.0035f;
constexpr float MaxTurnLean = 13.0f;
constexpr float AccelLeanPerUnit = 0.9f;
constexpr float KeepGunUpSeconds = 1.4f;

}  // namespace

float AvatarMotion::TravelYaw() const {
    return Atan2Deg(Vel.X, Vel.Z);
}

void AvatarMotion::Estimate(Vector3 position, float dt, std::optional<Vector3> drawn) {
    // The first call only records the position, as there is nothing yet to measure from.
    if (HasPos) {
        Vector3 raw = drawn ? *drawn : (position - LastPos) / dt;
        // A jump counts as no motion, so the eased velocity settles instead of spiking.
        if (raw.LengthSq() > Square(TeleportSpeed)) raw = {};
        Raw = raw;
        const Vector3 before = Vel;
        Vel = Vector3::Damp(Vel, raw, VelocityRate, dt);
        Accel = Vector3::Damp(Accel, (Vel - before) / dt, AccelRate, dt);
        Vy = Damp(Vy, raw.Y, VerticalRate, dt);
    }
    LastPos = position;
    HasPos = true;
}

void AvatarMotion::StepSwim(const RemotePlayer& body, float dt) {
    Swimming = body.Swimming && !body.Dead;
    Swim = MoveTowards(Swim, Swimming ? 1.0f : 0.0f, SwimBlendPerSecond * dt);
    Underwater = body.Underwater;
    SwimMove = Damp(SwimMove, Min(Vel.Flat().Length() / SwimStrokeSpeed, 1.0f), 4.0f, dt);
    const float dive = Underwater ? Clamp(body.Pitch, -MaxDivePitch, MaxDivePitch) : 0.0f;
    SwimDive = Damp(SwimDive, dive, 3.0f, dt);
}

void AvatarMotion::StepFlags(const RemotePlayer& body, float dt) {
    Crouched = body.Crouched;
    Speed = Vel.Length();
    Wounded = body.Wounded && !body.Dead;
    // Falls by at most 6 m/s each second, so a sudden stop still shows the recent speed.
    PeakSpeed = Max(Speed, PeakSpeed - PeakDecay * dt);
    StillTime = Speed < StillSpeed ? StillTime + dt : 0.0f;
}

void AvatarMotion::StepLeans(bool dead, float dt) {
    const float travelYaw = TravelYaw();
    const float turnRate =
        Speed > TurnLeanSpeed ? Clamp(DeltaAngle(MoveYaw, travelYaw) / dt, -MaxTurnRate, MaxTurnRate) : 0.0f;
    // Kept up even below the lean speed, so the next turn is measured over one step alone.
    MoveYaw = travelYaw;
    TurnRate = Damp(TurnRate, turnRate, 5.0f, dt);
    const bool still = dead || Swimming;
    // At 5 m/s and 200 degrees per second this gives -3.5 degrees.
    const float lean = still ? 0.0f : Clamp(Speed * TurnRate * TurnLeanPerDegree, -MaxTurnLean, MaxTurnLean);
    Lean = Damp(Lean, lean, 6.0f, dt);

    // Near standstill the direction is mostly noise, and dividing by Speed could divide by zero.
    const Vector3 travel = Speed > 0.5f ? Vel / Speed : Vector3{};
    const float pitch = still ? 0.0f : Clamp(AccelLeanPerUnit * Vector3::Dot(Accel, travel), -6.0f, 8.0f);
    LeanPitch = Damp(LeanPitch, pitch, 5.0f, dt);
}

void AvatarMotion::StepAim(const RemotePlayer& body, HoldClass hold, float shotAgo, float dt) {
    const bool gun = IsGun(hold);
    // Checked first, so death or swimming lowers the aim even just after a shot.
    if (body.Dead || Swimming) {
        Aim = MoveTowards(Aim, 0.0f, 3.0f * dt);
    } else if (body.Aiming || (gun && shotAgo < KeepGunUpSeconds)) {
        Aim = MoveTowards(Aim, 1.0f, 5.0f * dt);
    } else {
        Aim = MoveTowards(Aim, 0.0f, 3.0f * dt);
    }
}

}  // namespace OstrelKethra::Client
