/*
 * Turns how long a launcher was held into a shot and follows that shot to its impact. Hold time
 * becomes a draw share, the draw sets launch speed and spread, Step moves the body, and the speed
 * left on impact sets the damage. Nothing here keeps state between calls. The sight and range
 * formulas solve the same constant-gravity motion that Step advances, so a change to that motion
 * has to reach them too.
 */
#include "shared/combat/Ranged.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "shared/combat/Degrees.h"
#include "shared/combat/Explosives.h"
#include "shared/combat/ItemTable.h"

namespace OstrelKethra::Shared::Ranged {
namespace {

constexpr float BowDrawSeconds = 0.9f;
// As a share of the full draw: 0.5 / 0.9 is about 0.56.
constexpr float BowMinDraw = BowMinDrawSeconds / BowDrawSeconds;
constexpr float FullDamageSpeedShare = 0.97f;
constexpr float AimedSpread = 0.6f;
constexpr float SlackSpread = 0.5f;        // Degrees added by a release at zero draw.
constexpr float SlackSpreadFactor = 5.0f;  // And this many times the row's own spread.
constexpr float DrawSteps = 255.0f;

using enum ItemId;

// clang-format off
constexpr std::array<LaunchStats, 6> Rows{{
    // item       speed: min     max            draw: seconds   min         damage spread cooldown gravity zero          returns      self   lodge structure
    {Bow,         36,            BowSpeed,      BowDrawSeconds, BowMinDraw, 40,    0.08f, 0.75f, ArrowGravity, 0,            Arrow,       false, 0.5f, 1},
    {Crossbow,    CrossbowSpeed, CrossbowSpeed, 0,              0,          55,    0.06f, 1.0f,  ArrowGravity, CrossbowZero, Arrow,       false, 0.5f, 2},
    {Spear,       9,             22,            0.7f,           0.2f,       45,    0.6f,  0.6f,  Gravity,      0,            Spear,       true,  0,    3},
    {IronSpear,   10,            24,            0.75f,          0.2f,       62,    0.5f,  0.6f,  Gravity,      0,            IronSpear,   true,  0,    5},
    {Satchel,     4,             11,            0.6f,           0.1f,       4,     1.2f,  1.2f,  Gravity,      0,            Satchel,     true,  0,    0},
    {BlastCharge, 4,             12,            0.6f,           0.1f,       4,     1.0f,  1.5f,  Gravity,      0,            BlastCharge, true,  0,    0},
}};
// clang-format on

constexpr ItemTable<LaunchStats> Table{Rows};

}  // namespace

const LaunchStats* Get(ItemId item) {
    return Table.Get(item);
}

bool IsBow(ItemId item) {
    return item == Bow;
}

bool IsArrow(ItemId launcher) {
    return launcher == Bow || launcher == Crossbow;
}

bool Throwable(ItemId item) {
    return item == Spear || item == IronSpear || Explosives::Is(item);
}

float Length(ItemId launcher) {
    switch (launcher) {
        case Bow: return 0.68f;
        case Crossbow: return 0.4f;
        case IronSpear: return 2.2f;
        default: return 2.1f;
    }
}

float Draw(const LaunchStats& stats, float heldSeconds) {
    // A row without a draw time, such as the crossbow's, must return before the division.
    return stats.DrawSeconds <= 0.0f ? 1.0f : Clamp01(heldSeconds / stats.DrawSeconds);
}

float AllowedDraw(const LaunchStats& stats, float claimed, float heldSeconds) {
    return Clamp01(Min(claimed, Draw(stats, heldSeconds + DrawGrace)));
}

std::uint8_t DrawByte(float draw) {
    return static_cast<std::uint8_t>(std::clamp(RoundToInt(draw * DrawSteps), 0, 255));
}

float DrawOf(std::uint8_t drawByte) {
    return static_cast<float>(drawByte) / DrawSteps;
}

float LaunchSpeed(const LaunchStats& stats, float draw) {
    return stats.MinSpeed + Clamp01(draw) * (stats.MaxSpeed - stats.MinSpeed);
}

float ImpactDamage(const LaunchStats& stats, float speed, bool head) {
    // Full damage starts slightly below top speed: for the bow at 77.6 m/s, so 40 m/s gives a
    // share of about 0.52. The upper clamp stops a body that gained speed in a fall from exceeding
    // the row's damage.
    const float share = Clamp(speed / Max(1.0f, FullDamageSpeedShare * stats.MaxSpeed), MinDamageShare, 1.0f);
    return share * stats.Damage * (head ? HeadshotMultiplier : 1.0f);
}

float Spread(const LaunchStats& stats, float draw, bool aiming, bool moving) {
    const float slack = 1.0f - Clamp01(draw);
    // Slack adds a fixed angle and also multiplies the row's own. The bow's 0.08 degrees at full
    // draw become 0.5 + 6 * 0.08 = 0.98 at zero draw.
    const float standing = SlackSpread * slack + (1.0f + SlackSpreadFactor * slack) * stats.Spread;
    return (moving ? MovingSpread : 0.0f) + (aiming ? AimedSpread : 1.0f) * standing;
}

void Step(Vec3& position, Vec3& velocity, float gravity, float dt) {
    position.X += velocity.X * dt;
    position.Z += velocity.Z * dt;
    // Needs the velocity from the start of the step, so it must run before gravity is taken off
    // below.
    position.Y += velocity.Y * dt - 0.5f * gravity * dt * dt;
    velocity.Y -= gravity * dt;
}

float ZeroDeg(const LaunchStats* stats, float speed) {
    if (!stats || speed <= 1.0f || stats->ZeroRange <= 0.0f) return 0.0f;
    // The inverse of FlatRange, taking the lower of the two possible arcs. The clamp keeps asin in
    // its domain: a zero range beyond reach yields 45 degrees.
    return Degrees::FromRadians(0.5f * std::asin(Clamp01(stats->ZeroRange * stats->Gravity / (speed * speed))));
}

float DropBelowAimDeg(const LaunchStats& stats, float speed, float distance) {
    const float elevation = Degrees::ToRadians(ZeroDeg(&stats, speed));
    const float seconds = distance / Max(1.0f, speed * std::cos(elevation));
    // Height relative to the aim line, positive while the shot is above it. That makes the
    // returned angle negative short of the zero range and positive past it.
    const float height = speed * std::sin(elevation) * seconds - 0.5f * stats.Gravity * seconds * seconds;
    return Degrees::FromRadians(-std::atan2(height, distance));
}

float FlatRange(float speed, float elevationDeg, float gravity) {
    return speed * speed * std::sin(2.0f * Degrees::ToRadians(elevationDeg)) / gravity;
}

}  // namespace OstrelKethra::Shared::Ranged
