// Weapons whose shot is a visible body in flight (bow, crossbow, spears, thrown charges): their launch table, the rules
// of drawing and throwing, and the ballistics that client and server both fly them with.
#pragma once

#include <array>
#include <cstdint>

#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

struct LaunchStats {
    ItemId Item = ItemId::None;
    float MinSpeed = 0.0f;     // At zero draw, m/s.
    float MaxSpeed = 0.0f;     // At full draw.
    float DrawSeconds = 0.0f;  // 0 means always at full draw.
    float MinDraw = 0.0f;      // A release below this only lets the draw down.
    float Damage = 0.0f;       // At full speed.
    float Spread = 0.0f;       // At full draw, degrees.
    float Cooldown = 0.0f;     // From a release to the next draw, seconds.
    float Gravity = 9.81f;
    float ZeroRange = 0.0f;         // Where the sights are zeroed, metres; 0 means they are not.
    ItemId Returns = ItemId::None;  // What picking up the stuck projectile gives.
    bool ThrowsSelf = false;
    float LodgeChance = 0.0f;
    float StructureDamage = 0.0f;
};

namespace Ranged {

inline constexpr float Gravity = 9.81f;
inline constexpr float ArrowGravity = 1.0f;
inline constexpr float BowSpeed = 80.0f;
inline constexpr float CrossbowSpeed = 100.0f;
inline constexpr float CrossbowZero = 27.0f;
inline constexpr float BowNockSeconds = 0.75f;
inline constexpr float BowMinDrawSeconds = 0.5f;
inline constexpr float MovingSpread = 0.7f;
inline constexpr float HeadshotMultiplier = 1.6f;
inline constexpr float StuckSeconds = 180.0f;
inline constexpr int MaxStuck = 300;
inline constexpr float PickupReach = 2.8f;
inline constexpr float PickupAim = 0.35f;  // Metres from the eye ray.
inline constexpr float FlightSeconds = 8.0f;
inline constexpr float DrawGrace = 0.15f;
inline constexpr float Embed = 0.06f;
inline constexpr float MinDamageShare = 0.25f;

// Distances, in metres, at which the reticle draws a range mark.
inline constexpr std::array CrossbowMarks{50.0f, 100.0f, 150.0f};
inline constexpr std::array BowMarks{50.0f, 80.0f, 110.0f};

// Null for an item that launches nothing.
const LaunchStats* Get(ItemId item);
bool IsBow(ItemId item);
bool IsArrow(ItemId launcher);
bool Throwable(ItemId item);
// Length of the flying body, metres.
float Length(ItemId launcher);

// How far the draw has come, 0..1.
float Draw(const LaunchStats& stats, float heldSeconds);
// The draw that the server grants to a client's claim.
float AllowedDraw(const LaunchStats& stats, float claimed, float heldSeconds);
// A draw's form on the wire, and back.
std::uint8_t DrawByte(float draw);
float DrawOf(std::uint8_t drawByte);

float LaunchSpeed(const LaunchStats& stats, float draw);
float ImpactDamage(const LaunchStats& stats, float speed, bool head);
float Spread(const LaunchStats& stats, float draw, bool aiming, bool moving);

// Exact under constant gravity, so the step length changes a flight only by rounding.
void Step(Vec3& position, Vec3& velocity, float gravity, float dt);
// The launch elevation that lands at `ZeroRange` on flat ground; 0 without stats or a zero range.
float ZeroDeg(const LaunchStats* stats, float speed);
// How far below the aim line a zeroed shot is after `distance` metres, in degrees.
float DropBelowAimDeg(const LaunchStats& stats, float speed, float distance);
float FlatRange(float speed, float elevationDeg, float gravity);

}  // namespace Ranged
}  // namespace OstrelKethra::Shared
